#include "interaction/UndoHistory.h"

void TUndoHistory::Note(const TUndoState& Before, std::uintptr_t Run, double At, bool Timed) {
    const bool sameRun = Run != 0 && Run == LastRun && (!Timed || At - LastAt <= RunGap);
    LastRun = Run;
    LastAt = At;
    if (sameRun)
        return;
    Undone.clear();
    // A step that changed nothing leaves its state standing for the next one.
    if (!Done.empty() && Done.back() == Before)
        return;
    Done.push_back(Before);
    if (Done.size() > Depth)
        Done.pop_front();
}

std::optional<TUndoState> TUndoHistory::Undo(const TUndoState& Now) {
    while (!Done.empty() && Done.back() == Now)
        Done.pop_back();
    if (Done.empty())
        return std::nullopt;
    TUndoState back = Done.back();
    Done.pop_back();
    Undone.push_back(Now);
    LastRun = 0;
    return back;
}

std::optional<TUndoState> TUndoHistory::Redo(const TUndoState& Now) {
    while (!Undone.empty() && Undone.back() == Now)
        Undone.pop_back();
    if (Undone.empty())
        return std::nullopt;
    TUndoState forward = Undone.back();
    Undone.pop_back();
    Done.push_back(Now);
    LastRun = 0;
    return forward;
}
