// Undo and redo: the window's state as a step keeps it, the noting of steps before the changes
// the user makes, and the showing of a state again.
#include "interaction/Animation.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <algorithm>

TUndoState TFoCube::CurrentUndoState() const {
    TUndoState s;
    s.CurRGB = CurRGB;
    s.CurHSL = CurHSL;
    s.Fixed = Fixed;
    for (int i = 0; i < 3; ++i) {
        s.Cut[i] = Cut[i];
        s.SectionSteps[i] = SectionStep[i];
        s.AngleSteps[i] = AngleStep[i];
    }
    s.CutZ = CutZ;
    s.Kipp = Kipp;
    s.Dreh = Dreh;
    s.Rota = Rota;
    s.FromBelow = FromBelow;
    s.ApexOk = ApexOk;
    s.Zoom = Zoom;
    s.BigSliders = BigSliders;
    s.Grid = Grid;
    s.ColorVision = ColorVision;
    s.Reference = Reference;
    s.FixedMark = FixedMark;
    s.ColorMark = ColorMark;
    return s;
}

void TFoCube::RestoreUndoState(const TUndoState& State) {
    if (State.BigSliders != BigSliders) {
        BigSliders = State.BigSliders;
        WMExitSizeMove();
    }
    Grid = State.Grid;
    if (State.ColorVision != ColorVision) {
        ColorVision = State.ColorVision;
        KeepMinimumSize();
    }
    {
        const QSignalBlocker quiet(ChGitt);
        ChGitt->setChecked(Grid);
    }
    for (int i = 0; i < 3; ++i) {
        SectionStep[i] = State.SectionSteps[i];
        AngleStep[i] = State.AngleSteps[i];
    }
    Kipp = State.Kipp;
    Dreh = State.Dreh;
    Rota = State.Rota;
    FromBelow = State.FromBelow;
    ApexOk = State.ApexOk;
    // The zoom sets the transform and the z section from its slider; the sections follow. A box
    // made smaller since may no longer hold the zoom of then.
    TCubeState::SetZoom(std::min(State.Zoom, ZoomBound()));
    for (int i = 0; i < 3; ++i)
        Cut[i] = State.Cut[i];
    CutZ = State.CutZ;
    Redraw();
    CurRGB = State.CurRGB;
    CurHSL = State.CurHSL;
    Reference = State.Reference;
    ShowColor();
    Fixed = State.Fixed;
    ForgetMarks();
    if (State.FixedMark)
        SetMark(FixedMark, *State.FixedMark);
    if (State.ColorMark)
        SetMark(ColorMark, *State.ColorMark);
}

void TFoCube::NoteStep(const void* Run, bool Timed) {
    NoteStepFrom(CurrentUndoState(), Run, Timed);
}

void TFoCube::NoteStepFrom(const TUndoState& Before, const void* Run, bool Timed) {
    // The animation's run is one step, noted when it ends.
    if (Animating || !LaidOut)
        return;
    History.Note(Before, reinterpret_cast<std::uintptr_t>(Run), MonotonicSeconds(), Timed);
}

void TFoCube::NoteStepOf(const TMultEdit& Sender) {
    // Typing into a field is one step until the field is left; slider moves make one step while
    // they follow each other closely, as a key held down or a wheel turned does.
    const bool typing = Sender.Edit->hasFocus();
    NoteStep(typing ? static_cast<const void*>(Sender.Edit) : Sender.Slider, !typing);
}

void TFoCube::Undo() {
    if (Animating)
        return;
    if (const std::optional<TUndoState> before = History.Undo(CurrentUndoState()))
        RestoreUndoState(*before);
}

void TFoCube::Redo() {
    if (Animating)
        return;
    if (const std::optional<TUndoState> after = History.Redo(CurrentUndoState()))
        RestoreUndoState(*after);
}
