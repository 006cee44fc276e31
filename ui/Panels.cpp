// The four panels of slider-edits: the current colour as RGB and HSL, the section positions and
// the angles. The handlers hear only the user's changes; the window's own writes only show a
// value, so that the colour in use stays the one the swatch and the RGB fields show.
#include "geometry/Numbers.h"
#include "platform/PaintBox.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <numbers>

namespace {

int IndexOf(const TMultEdits& group, const TMultEdit& sender) {
    for (int i = 0; i < 3; ++i)
        if (group[i].get() == &sender)
            return i;
    return -1;
}

constexpr long double Degree = std::numbers::pi_v<long double> / 180;

} // namespace

void TFoCube::MuRGBChange(TMultEdit& Sender) {
    NoteStepOf(Sender);
    if (const int i = IndexOf(MuRGB, Sender); i >= 0)
        SetColorByte(CurRGB, i, Sender.Value());
    CurHSL = RGBToHSLColor(CurRGB);
    CalcSchnitteAndShowColor();
}

void TFoCube::MuHSLChange(TMultEdit& Sender) {
    NoteStepOf(Sender);
    if (const int i = IndexOf(MuHSL, Sender); i >= 0)
        SetColorByte(CurHSL, i, Sender.Value());
    CurRGB = HSLToRGBColor(CurHSL);
    CalcSchnitteAndShowColor();
}

// While the animation runs, it moves the sections and the angles itself.
void TFoCube::MuSchChange(TMultEdit& Sender) {
    if (Animating)
        return;
    NoteStepOf(Sender);
    if (const int i = IndexOf(MuSch, Sender); i >= 0) {
        SectionStep[i] = Sender.Value();
        Cut[i] = StepToPos(SectionStep[i]);
    }
    CutZ = Cut[2];
    Redraw();
    if (IndexOf(MuSch, Sender) == 2)
        PlaceMarkOfColour();
    else
        ForgetMarksOn(SideViewParts());
    TakeColourOfViews();
}

void TFoCube::MuCubChange(TMultEdit& Sender) {
    if (Animating)
        return;
    NoteStepOf(Sender);
    if (const int i = IndexOf(MuCub, Sender); i >= 0)
        AngleStep[i] = Sender.Value();
    Kipp = double(AngleStep[0] * Degree);
    Dreh = double(AngleStep[1] * Degree + std::numbers::pi_v<long double>);
    Rota = double(AngleStep[2] * Degree);
    FromBelow = Kipp > std::numbers::pi / 2;
    CalcTransform();
    Redraw();
    PlaceMarkOfColour();
    TakeColourOfViews();
}

void TFoCube::CalcSchnitteAndShowColor() {
    const TVect v = MakeVect(ColorByte(CurRGB, 0) - 128, ColorByte(CurRGB, 1) - 128,
                             ColorByte(CurRGB, 2) - 128);
    const TVect p = MatVect(ViewInverse, v);
    bool anyChanged = false;
    for (int i = 0; i < 3; ++i) {
        const int32_t step = int32_t(PosToStep(p[i]));
        anyChanged = step != SectionStep[i] || anyChanged;
        // A section moves where its step does; one already at its step keeps its position.
        // While the animation runs, the sections are its own.
        const int32_t shown = MuSch[i]->Clamped(step);
        if (shown == SectionStep[i])
            continue;
        SectionStep[i] = shown;
        if (!Animating) {
            Cut[i] = StepToPos(shown);
            CutZ = Cut[2];
        }
    }
    if (anyChanged) {
        Redraw();
        ForgetMarks();
    }
    ShowColor();
    Fixed = true;
    SetMark(ColorMark, TPoint{BoxCentre.X + RoundToInt(p.x), BoxCentre.Y + RoundToInt(p.y)});
}

void TFoCube::PutColorOnScreen() {
    SwatchColor = CurRGB;
    BxAkt->update();
    for (int i = 0; i < 3; ++i) {
        MuRGB[i]->ShowValue(ColorByte(CurRGB, i));
        MuHSL[i]->ShowValue(ColorByte(CurHSL, i));
    }
}
