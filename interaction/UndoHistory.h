// Undo and redo over what the user changes on purpose: each step keeps the whole state of the
// moment before it, small and without pictures, so that going back shows that moment again.
#pragma once

#include "scene/ColorSpaces.h"
#include "scene/ColorVision.h"
#include "scene/ScreenTypes.h"

#include <cstdint>
#include <deque>
#include <optional>

// The state a step returns to: the colour and whether it was fixed, the sections, the angles,
// the zoom, the arrangement, the grid, the way the views are seen, the reference colour and the
// marks shown.
struct TUndoState {
    TPackedColor CurRGB = 0, CurHSL = 0;
    bool Fixed = false;
    double Cut[3] = {0, 0, 0};
    double CutZ = 0;
    // What the section and angle slider-edits show.
    int32_t SectionSteps[3] = {0, 0, 0}, AngleSteps[3] = {0, 0, 0};
    double Kipp = 0, Dreh = 0, Rota = 0;
    bool FromBelow = false, ApexOk = false;
    double Zoom = 0;
    bool BigSliders = false;
    bool Grid = true;
    TColorVision ColorVision = TColorVision::Normal;
    std::optional<TPackedColor> Reference;
    std::optional<TPoint> FixedMark, ColorMark;

    bool operator==(const TUndoState&) const = default;
};
static_assert(sizeof(TUndoState) <= 256, "a step keeps no more than 256 bytes");

class TUndoHistory {
  public:
    // At least this many steps are kept; older ones are forgotten.
    static constexpr std::size_t Depth = 256;
    // Changes of one run (wheel notches, key repeats, slider steps) this close together in
    // seconds make one step.
    static constexpr double RunGap = 0.5;

    // Before a change: Before is the state as it stands. Changes of one Run (a nonzero name of
    // their source) make one step while they follow each other, each within RunGap of the one
    // before when Timed; any other change begins a new step and ends what could be redone.
    void Note(const TUndoState& Before, std::uintptr_t Run, double At, bool Timed);
    // The next change begins a new step, whatever its run.
    void EndRun() { LastRun = 0; }

    // The state to go back to from Now, which becomes what Redo returns to; none when there is
    // nothing to undo. Steps that changed nothing are passed over.
    std::optional<TUndoState> Undo(const TUndoState& Now);
    std::optional<TUndoState> Redo(const TUndoState& Now);

    bool CanUndo() const { return !Done.empty(); }
    bool CanRedo() const { return !Undone.empty(); }

  private:
    std::deque<TUndoState> Done, Undone;
    std::uintptr_t LastRun = 0;
    double LastAt = 0;
};
