/*
 * Cuts a rectangle out of the screenshot, enlarges it and pipes it as a PNG to the tesseract
 * program, whose table of results is turned back into words at screen positions. MissingOcr only
 * looks for the program on the path, so that a test can skip before it calls the readers.
 */
#include "ScreenText.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Widget text is small for tesseract; three times the size reads reliably.
constexpr int Scale = 3;

} // namespace

QString MissingOcr() {
    if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty())
        return QStringLiteral("tesseract (Debian package tesseract-ocr)");
    return {};
}

QList<TScreenWord> ReadWords(const QImage& Screen, const QRect& R, TTextLayout Layout) {
    const QImage part =
        Screen.copy(R)
            .convertToFormat(QImage::Format_Grayscale8)
            .scaled(R.size() * Scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    part.save(&buffer, "PNG");

    QProcess tesseract;
    tesseract.start(QStringLiteral("tesseract"),
                    {QStringLiteral("stdin"), QStringLiteral("stdout"), QStringLiteral("--psm"),
                     Layout == TTextLayout::Line ? QStringLiteral("7") : QStringLiteral("3"),
                     QStringLiteral("tsv")});
    tesseract.write(png);
    // Ends the input; without it tesseract would go on waiting for more of the image.
    tesseract.closeWriteChannel();
    QList<TScreenWord> words;
    // A failed start or a time-out gives an empty list, just like a picture without text.
    if (!tesseract.waitForFinished(60000))
        return words;
    // level, page, block, paragraph, line, word, left, top, width, height, confidence, text
    const QList<QByteArray> lines = tesseract.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.split('\t');
        // Level 5 rows are the words; the test also drops the heading row and the blank last line.
        if (f.size() < 12 || f[0] != "5" || f[11].trimmed().isEmpty())
            continue;
        // Back from the enlarged picture: a left edge of 301 becomes 100, and with R starting at
        // 200 the word stands at 300.
        const QRect where(f[6].toInt() / Scale, f[7].toInt() / Scale, f[8].toInt() / Scale,
                          f[9].toInt() / Scale);
        words.append({QString::fromUtf8(f[11].trimmed()), where.translated(R.topLeft())});
    }
    return words;
}

QString ReadText(const QImage& Screen, const QRect& R, TTextLayout Layout) {
    QStringList text;
    for (const TScreenWord& word : ReadWords(Screen, R, Layout))
        text.append(word.Text);
    return text.join(QLatin1Char(' '));
}
