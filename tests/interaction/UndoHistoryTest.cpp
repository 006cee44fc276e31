#include "interaction/UndoHistory.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TUndoState StateNumber(int I) {
    TUndoState s;
    s.CurRGB = TPackedColor(I);
    return s;
}

// How many undos the history gives from a state none of its steps hold.
int UndoCount(TUndoHistory& History) {
    int count = 0;
    while (History.Undo(StateNumber(-1)))
        ++count;
    return count;
}

} // namespace

// Changes of one run make one step while they follow each other (within half a second where
// timed); another run, a change of no run, a gap or the end of a run begins a new step.
TEST(UndoHistory, RunsOfChangesMakeOneStep) {
    struct Change {
        std::uintptr_t Run;
        double At;
        bool Timed;
    };
    const struct {
        const char* What;
        std::vector<Change> Changes;
        int Steps;
    } cases[] = {
        {"three clicks", {{0, 0, false}, {0, 0.1, false}, {0, 0.2, false}}, 3},
        {"wheel notches close together", {{7, 0, true}, {7, 0.3, true}, {7, 0.7, true}}, 1},
        {"wheel notches with a pause", {{7, 0, true}, {7, 0.4, true}, {7, 1.0, true}}, 2},
        {"two sliders in turn", {{7, 0, true}, {8, 0.1, true}, {7, 0.2, true}}, 3},
        {"slow typing into one field", {{9, 0, false}, {9, 5, false}, {9, 30, false}}, 1},
        {"typing, a click, typing", {{9, 0, false}, {0, 1, false}, {9, 2, false}}, 3},
    };
    for (const auto& c : cases) {
        TUndoHistory history;
        int state = 0;
        for (const Change& change : c.Changes)
            history.Note(StateNumber(state++), change.Run, change.At, change.Timed);
        EXPECT_EQ(UndoCount(history), c.Steps) << c.What;
    }

    TUndoHistory ended;
    ended.Note(StateNumber(0), 9, 0, false);
    ended.EndRun();
    ended.Note(StateNumber(1), 9, 1, false);
    EXPECT_EQ(UndoCount(ended), 2) << "typing into a field left and entered again";
}

// Undo goes back step by step to the state before each, redo forward again to where undo began;
// a new step ends what could be redone.
TEST(UndoHistory, UndoAndRedoWalkTheSteps) {
    TUndoHistory history;
    for (int i = 0; i < 3; ++i)
        history.Note(StateNumber(i), 0, i, false); // state i became i + 1
    EXPECT_EQ(history.Undo(StateNumber(3)), StateNumber(2));
    EXPECT_EQ(history.Undo(StateNumber(2)), StateNumber(1));
    EXPECT_EQ(history.Redo(StateNumber(1)), StateNumber(2));
    EXPECT_EQ(history.Redo(StateNumber(2)), StateNumber(3));
    EXPECT_EQ(history.Redo(StateNumber(3)), std::nullopt);

    EXPECT_EQ(history.Undo(StateNumber(3)), StateNumber(2));
    history.Note(StateNumber(2), 0, 10, false); // something new instead
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(StateNumber(20)), StateNumber(2));
    EXPECT_EQ(history.Undo(StateNumber(2)), StateNumber(1));
}

// A step that changed nothing is no step: undo never leaves the screen as it is.
TEST(UndoHistory, StepsThatChangedNothingArePassedOver) {
    TUndoHistory history;
    history.Note(StateNumber(0), 0, 0, false);
    history.Note(StateNumber(1), 0, 1, false);
    history.Note(StateNumber(1), 0, 2, false); // a click that changed nothing
    EXPECT_EQ(history.Undo(StateNumber(1)), StateNumber(0));
    EXPECT_FALSE(history.CanUndo());
}

TEST(UndoHistory, KeepsTheNewestStepsUpToItsDepth) {
    TUndoHistory history;
    const int steps = int(TUndoHistory::Depth) + 44;
    for (int i = 0; i < steps; ++i)
        history.Note(StateNumber(i), 0, i, false);
    EXPECT_GE(TUndoHistory::Depth, 200u);
    std::optional<TUndoState> last;
    int count = 0;
    for (std::optional<TUndoState> s; (s = history.Undo(StateNumber(-1))); ++count)
        last = s;
    EXPECT_EQ(count, int(TUndoHistory::Depth));
    EXPECT_EQ(last, StateNumber(steps - int(TUndoHistory::Depth)));
}
