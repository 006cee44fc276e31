// The window and the clipboard: the current colour out as "#RRGGBB" and in from any text that
// names a colour, the drawing box out as a picture.
#include "platform/PaintBox.h"
#include "ui/ColorText.h"
#include "ui/FoCube.h"
#include "ui/PastedColor.h"

#include <QClipboard>
#include <QGuiApplication>

void TFoCube::CopyColor() {
    QGuiApplication::clipboard()->setText(HexText(SwatchColor));
}

// As setting the three RGB slider-edits would: the sections move through the colour, the side
// views follow. Text that names no colour changes nothing.
void TFoCube::PasteColor() {
    const std::optional<TPackedColor> colour = ColorFromText(QGuiApplication::clipboard()->text());
    if (!colour)
        return;
    NoteStep();
    CurRGB = *colour;
    CurHSL = RGBToHSLColor(CurRGB);
    CalcSchnitteAndShowColor();
    Fixed = true; // the pointer must not replace it at once
}

void TFoCube::CopyPicture() {
    QGuiApplication::clipboard()->setImage(BxBig->grab().toImage());
}
