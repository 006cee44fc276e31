/*
 * Looks a colour up in the chosen simulation's table and words the result.
 */
#include "ui/ColorVisionText.h"

#include "ui/ColorText.h"

QString SimulatedColorLine(TColorVision Vision, TPackedColor Rgb) {
    // Empty, without even the newline, so the tooltip it is appended to stays unchanged.
    if (Vision == TColorVision::Normal)
        return {};
    return QStringLiteral("\nSimuliert (%1): %2")
        .arg(QString::fromLatin1(ColorVisionName(Vision)),
             HexText(ColorVisionTableOf(Vision).Simulate(Rgb)));
}
