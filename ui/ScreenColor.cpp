// The window and a colour from anywhere on the screen: picked as the desktop allows, it becomes
// the current colour as a pasted one does.
#include "platform/ScreenColorPicker.h"
#include "ui/FoCube.h"

#include <QLabel>

void TFoCube::CreateScreenPicker() {
    ScreenPicker = MakeScreenColorPicker();
    connect(ScreenPicker.get(), &TScreenColorPicker::Picked, this, &TFoCube::TakeScreenColor);
    connect(ScreenPicker.get(), &TScreenColorPicker::Failed, this, &TFoCube::ShowPasteNote);
}

void TFoCube::PickScreenColor() {
    const QString unavailable = ScreenPicker->Unavailable();
    if (!unavailable.isEmpty()) {
        ShowPasteNote(unavailable);
        return;
    }
    if (PasteNote)
        PasteNote->hide();
    ScreenPicker->Start();
}

void TFoCube::TakeScreenColor(QColor Colour) {
    NoteStep();
    TranslucentPaste.reset();
    CurRGB = PackColor(Colour.red(), Colour.green(), Colour.blue());
    CurHSL = RGBToHSLColor(CurRGB);
    CalcSchnitteAndShowColor();
    Fixed = true; // the pointer must not replace it at once
}
