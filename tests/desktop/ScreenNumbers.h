// Reads a whole number off a screenshot of a number field: the field's pixels are compared with
// the text of every value of its range, drawn in the window's font at every place where the
// whole text fits into the field, and the closest wins. A digit or sign the field cuts off is
// therefore not read, just as the user does not see it.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

struct TNumberReading {
    int Value = 0;
    // Mean squared difference of the grey levels, 0 for pixel-equal text.
    double Mismatch = 0;
};

// Nothing when the field shows no text at all.
std::optional<TNumberReading> ReadNumber(const QImage& Screen, const QRect& Field, int Min,
                                         int Max);
