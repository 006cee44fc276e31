// The four panels of slider-edits: the current colour as RGB and HSL, the section positions and
// the angles. Guard flags keep the handlers from reacting to the window's own writes: while the
// colour is shown, the RGB and HSL fields only show it, so that the colour in use stays the one
// the swatch and the RGB fields show.
#include "geometry/Numbers.h"
#include "platform/PaintBox.h"
#include "ui/ColorText.h"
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
    if (SettingCuts || SettingColor)
        return;
    NoteStepOf(Sender);
    if (const int i = IndexOf(MuRGB, Sender); i >= 0)
        SetColorByte(CurRGB, i, Sender.Value());
    CurHSL = RGBToHSLColor(CurRGB);
    CalcSchnitteAndShowColor();
}

void TFoCube::MuHSLChange(TMultEdit& Sender) {
    if (SettingCuts || SettingColor)
        return;
    NoteStepOf(Sender);
    if (const int i = IndexOf(MuHSL, Sender); i >= 0)
        SetColorByte(CurHSL, i, Sender.Value());
    CurRGB = HSLToRGBColor(CurHSL);
    CalcSchnitteAndShowColor();
}

void TFoCube::MuSchChange(TMultEdit& Sender) {
    if (Busy)
        return;
    if (!SettingCuts)
        NoteStepOf(Sender);
    if (const int i = IndexOf(MuSch, Sender); i >= 0)
        Cut[i] = StepToPos(Sender.Value());
    CutZ = Cut[2];
    if (!SettingCuts)
        Redraw();
}

void TFoCube::MuCubChange(TMultEdit& Sender) {
    if (Busy)
        return;
    NoteStepOf(Sender);
    Kipp = double(MuCub[0]->Value() * Degree);
    Dreh = double(MuCub[1]->Value() * Degree + std::numbers::pi_v<long double>);
    Rota = double(MuCub[2]->Value() * Degree);
    FromBelow = Kipp > std::numbers::pi / 2;
    CalcTransform();
    Redraw();
}

void TFoCube::CalcSchnitteAndShowColor() {
    if (SettingColor)
        return;
    const TVect v = MakeVect(ColorByte(CurRGB, 0) - 128, ColorByte(CurRGB, 1) - 128,
                             ColorByte(CurRGB, 2) - 128);
    const TVect p = MatVect(ViewInverse, v);
    SettingCuts = true;
    bool anyChanged = false;
    for (int i = 0; i < 3; ++i) {
        MuSch[i]->SetValue(int32_t(PosToStep(p[i])));
        anyChanged = MuSch[i]->Changed || anyChanged;
    }
    if (anyChanged)
        Redraw();
    ShowColor();
    SettingCuts = false;
    Fixed = true;
    SetMark(ColorMark, TPoint{BoxCentre.X + RoundToInt(p.x), BoxCentre.Y + RoundToInt(p.y)});
}

void TFoCube::ShowColor() {
    SwatchColor = CurRGB;
    BxAkt->update();
    BxAkt->setToolTip(SwatchToolTip(CurRGB, CurHSL, Reference));
    SettingColor = true;
    for (int i = 0; i < 3; ++i)
        MuRGB[i]->SetValue(ColorByte(CurRGB, i));
    for (int i = 0; i < 3; ++i)
        MuHSL[i]->SetValue(ColorByte(CurHSL, i));
    SettingColor = false;
}
