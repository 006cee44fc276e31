/*
 * Turns the field on the screen and each candidate number into grey levels and slides the
 * candidate over the field, summing squared differences. Candidates are cropped to their ink,
 * drawn once and kept for later calls. The cost of an all-white candidate is summed first, so each
 * placement visits only the pixels under the ink.
 */
#include "ScreenNumbers.h"

#include "WindowMap.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <limits>
#include <vector>

namespace {

// Grey levels of a rectangle of pixels, row by row.
struct TGreys {
    int Width = 0, Height = 0;
    std::vector<int> Level;
    int At(int X, int Y) const { return Level[size_t(Y * Width + X)]; }
};

TGreys Greys(const QImage& Image, const QRect& R) {
    TGreys g{R.width(), R.height(), {}};
    g.Level.reserve(size_t(R.width() * R.height()));
    for (int y = R.top(); y <= R.bottom(); ++y)
        for (int x = R.left(); x <= R.right(); ++x)
            g.Level.push_back(qGray(Image.pixel(x, y)));
    return g;
}

// The text's ink: the smallest rectangle holding every pixel that is not white.
const TGreys& Ink(int Value) {
    // Keyed by the value alone, so the font must stay the same throughout the run. The returned
    // reference points into the hash, and a later insert may move the entry: finish with it before
    // asking for another value.
    static QHash<int, TGreys> cache;
    const auto found = cache.constFind(Value);
    if (found != cache.constEnd())
        return *found;
    const QString text = QString::number(Value);
    const QFontMetrics metrics(WindowFont());
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(WindowFont());
    painter.setPen(Qt::black);
    // drawText takes the baseline, hence the ascent; the margin of 4 leaves room for strokes that
    // overhang.
    painter.drawText(QPoint(4, 4 + metrics.ascent()), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 255)
                ink |= QRect(x, y, 1, 1);
    return *cache.insert(Value, Greys(image, ink));
}

} // namespace

std::optional<TNumberReading> ReadNumber(const QImage& Screen, const QRect& Field, int Min,
                                         int Max) {
    const QRect field = Field.intersected(Screen.rect());
    if (field.isEmpty())
        return std::nullopt;
    const TGreys shown = Greys(Screen, field);
    bool anyInk = false;
    // What each pixel costs where the candidate leaves the field white.
    std::vector<double> offWhite(shown.Level.size());
    double allWhite = 0;
    for (size_t i = 0; i < shown.Level.size(); ++i) {
        anyInk = anyInk || shown.Level[i] < 128;
        offWhite[i] = double(255 - shown.Level[i]) * (255 - shown.Level[i]);
        allWhite += offWhite[i];
    }
    if (!anyInk)
        return std::nullopt;

    // Returned unchanged, with infinite mismatch, when no candidate fits into the field.
    TNumberReading best{Min, std::numeric_limits<double>::infinity()};
    for (int value = Min; value <= Max; ++value) {
        const TGreys& ink = Ink(value);
        for (int dy = 0; dy + ink.Height <= shown.Height; ++dy)
            for (int dx = 0; dx + ink.Width <= shown.Width; ++dx) {
                double sum = allWhite;
                for (int y = 0; y < ink.Height; ++y)
                    for (int x = 0; x < ink.Width; ++x) {
                        const size_t i = size_t((dy + y) * shown.Width + dx + x);
                        const double d = shown.Level[i] - ink.At(x, y);
                        // Swaps the pixel's cost on white for its cost against the ink: level 55
                        // costs 200 * 200 = 40000 on white but 25 against ink of level 50, so the
                        // sum falls by 39975.
                        sum += d * d - offWhite[i];
                    }
                const double mismatch = sum / double(shown.Level.size());
                // Strictly less, so on a tie the smaller value stays.
                if (mismatch < best.Mismatch)
                    best = {value, mismatch};
            }
    }
    return best;
}
