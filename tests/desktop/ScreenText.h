// Text on the screen read by OCR (tesseract), for boxes and dialogs whose layout the program
// leaves to the toolkit: the words and where they stand.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

struct TScreenWord {
    QString Text;
    QRect Where; // on the screen
};

// Empty when tesseract is installed; otherwise what to install.
QString MissingOcr();

// How the text in the rectangle is laid out: a page of lines, or one line (a row of buttons).
enum class TTextLayout { Page, Line };

// The words that tesseract finds in R, in reading order.
QList<TScreenWord> ReadWords(const QImage& Screen, const QRect& R,
                             TTextLayout Layout = TTextLayout::Page);
// The words joined by blanks.
QString ReadText(const QImage& Screen, const QRect& R, TTextLayout Layout = TTextLayout::Page);
