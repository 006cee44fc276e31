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

namespace {

// The newest state of From other than Now, which goes onto To in its place: what undo and redo
// both do, each the other way round.
std::optional<TUndoState> Turn(std::deque<TUndoState>& From, std::deque<TUndoState>& To,
                               const TUndoState& Now) {
    while (!From.empty() && From.back() == Now)
        From.pop_back();
    if (From.empty())
        return std::nullopt;
    TUndoState state = From.back();
    From.pop_back();
    To.push_back(Now);
    return state;
}

} // namespace

std::optional<TUndoState> TUndoHistory::Undo(const TUndoState& Now) {
    LastRun = 0;
    return Turn(Done, Undone, Now);
}

std::optional<TUndoState> TUndoHistory::Redo(const TUndoState& Now) {
    LastRun = 0;
    return Turn(Undone, Done, Now);
}
