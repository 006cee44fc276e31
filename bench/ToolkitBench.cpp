// Each place where the program does for speed what a toolkit call would do, timed against that
// call on the same images, so that a later toolkit version can confirm or retire each one. The
// figure x_toolkit is the program's time over the toolkit's: below 1 the program's way is faster.
#include "Baseline.h"
#include "platform/Canvas.h"
#include "platform/PainterImage.h"
#include "platform/Raster.h"
#include "render/PictureCopy.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <random>

namespace {

constexpr int Width = 1920, Height = 1080;

QImage Picture() {
    QImage picture(Width, Height, QImage::Format_BGR888);
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        picture.bits()[i] = uint8_t(i * 7);
    return picture;
}

void Report(benchmark::State& State, const TTimes& Times) {
    State.counters["x_toolkit"] = Times.Ratio();
}

// The two lower squares of a frame, painted as a widget's paint event paints them: rows of the
// 24-bit picture converted straight into the painter's image, against drawing the picture there.
void PaintRegion(benchmark::State& State) {
    const QImage picture = Picture();
    QImage window(Width, Height, QImage::Format_RGB32);
    const QRegion squares = QRegion(0, 580, 500, 500) + QRegion(1420, 580, 500, 500);
    Report(State, TimeInTurn(
                      State,
                      [&] {
                          QPainter painter(&window);
                          auto target = PainterImageOf(painter, 1);
                          for (const QRect& r : target->Area(squares))
                              CopyPictureToScreen(picture, target->Pixels, r);
                      },
                      [&] {
                          QPainter painter(&window);
                          for (const QRect& r : squares)
                              painter.drawImage(r, picture, r);
                      }));
}

// The whole picture as a 32-bit image: our row converter against the toolkit's conversion.
void ConvertPicture(benchmark::State& State) {
    const QImage picture = Picture();
    QImage screen(Width, Height, QImage::Format_RGB32);
    Report(State,
           TimeInTurn(
               State, [&] { CopyPictureToScreen(picture, screen, picture.rect()); },
               [&] { benchmark::DoNotOptimize(picture.convertToFormat(QImage::Format_RGB32)); }));
}

// Thin lines of a frame's line work (edges and outlines) into the 24-bit picture.
void Lines(benchmark::State& State) {
    QImage picture = Picture();
    std::mt19937 random(5);
    std::vector<QLine> lines(60);
    for (QLine& line : lines)
        line = QLine(int(random() % Width), int(random() % Height), int(random() % Width),
                     int(random() % Height));
    const TRasterPicture raster{picture.bits(), picture.bytesPerLine(), Width, Height, 3};
    Report(State, TimeInTurn(
                      State,
                      [&] {
                          for (const QLine& l : lines)
                              RasterLine(raster, l.x1(), l.y1(), l.x2(), l.y2(), clSilver, nullptr);
                      },
                      [&] {
                          QPainter painter(&picture);
                          painter.setPen(QColor(0xC0, 0xC0, 0xC0));
                          painter.drawLines(lines.data(), int(lines.size()));
                      }));
}

// The two lower squares whitened in the 24-bit picture.
void FillSquares(benchmark::State& State) {
    QImage picture = Picture();
    const TRasterPicture raster{picture.bits(), picture.bytesPerLine(), Width, Height, 3};
    const QRect squares[] = {{0, 580, 500, 500}, {1420, 580, 500, 500}};
    Report(State, TimeInTurn(
                      State,
                      [&] {
                          for (const QRect& r : squares)
                              RasterFill(raster, r.left(), r.top(), r.right() + 1, r.bottom() + 1,
                                         clWhite);
                      },
                      [&] {
                          QPainter painter(&picture);
                          for (const QRect& r : squares)
                              painter.fillRect(r, Qt::white);
                      }));
}

// The whole 24-bit picture whitened before a frame.
void Whiten(benchmark::State& State) {
    QImage picture = Picture();
    Report(State,
           TimeInTurn(
               State, [&] { std::memset(picture.bits(), 0xFF, size_t(picture.sizeInBytes())); },
               [&] { QPainter(&picture).fillRect(picture.rect(), Qt::white); }));
}

// The six labels of a frame: drawn once and kept as images, against drawing the text each time on
// its white box.
void Labels(benchmark::State& State) {
    QImage picture = Picture();
    TCanvas canvas(&picture);
    const char* texts[] = {"U:x-y", "S:x-y", "O:x-y", "S:x-z", "S:z-y", "S:x-y"};
    const QFontMetrics metrics(canvas.Font);
    Report(State, TimeInTurn(
                      State,
                      [&] {
                          for (int i = 0; i < 6; ++i)
                              canvas.TextOut(i * 300, 0, QString::fromLatin1(texts[i]));
                      },
                      [&] {
                          QPainter painter(&picture);
                          painter.setFont(canvas.Font);
                          painter.setPen(Qt::black);
                          for (int i = 0; i < 6; ++i) {
                              const QString text = QString::fromLatin1(texts[i]);
                              const QRect box(i * 300, 20, metrics.horizontalAdvance(text),
                                              metrics.height());
                              painter.fillRect(box, Qt::white);
                              painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
                          }
                      }));
}

const bool Registered = [] {
    const struct {
        const char* Name;
        void (*Run)(benchmark::State&);
    } benches[] = {{"Toolkit/PaintRegion_vs_drawImage", PaintRegion},
                   {"Toolkit/ConvertPicture_vs_convertToFormat", ConvertPicture},
                   {"Toolkit/RasterLines_vs_drawLines", Lines},
                   {"Toolkit/RasterFill_vs_fillRect", FillSquares},
                   {"Toolkit/Whiten_vs_fillRect", Whiten},
                   {"Toolkit/CachedLabels_vs_drawText", Labels}};
    for (const auto& bench : benches)
        RegisterTimedInTurn(bench.Name, bench.Run);
    return true;
}();

} // namespace
