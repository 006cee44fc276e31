// Showing the state. Handlers change the state record and mark what must be shown anew; one step
// shows it. A change after a refresh period without any is shown at once, with all else the same
// event changes; changes that follow within the period are shown together at the next refresh, so
// that a pointer reporting a thousand moves a second costs no more pictures than the display
// shows. While the window is not on the screen, only the picture waits.
#include "platform/DisplayPace.h"
#include "platform/PaintBox.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <algorithm>
#include <cmath>

void TFoCube::Redraw() {
    AskToShow(ShowWholeFrame);
}

void TFoCube::RedrawSideViews(const TOverlays& Before) {
    if (!(PendingParts & (ShowWholeFrame | ShowSideViews)))
        OverlaysShown = Before;
    ForgetMarksOn(SideViewParts());
    AskToShow(ShowSideViews);
}

void TFoCube::ShowColor() {
    AskToShow(ShowColour);
}

void TFoCube::AskToShow(unsigned Parts) {
    PendingParts |= Parts;
    if (ShowTimer.isActive())
        return;
    const double wait = LastShown + RefreshPeriod(*this) - ShowClock();
    if (ShownAtOnceIn != InputEvents && !(wait <= 0)) {
        ShowTimer.start(std::clamp(int(std::ceil(wait * 1000)), 1, 1000));
        return;
    }
    ShownAtOnceIn = InputEvents;
    ShowChanges();
}

void TFoCube::ShowChanges() {
    ShowTimer.stop();
    LastShown = ShowClock();
    for (int i = 0; i < 3; ++i) {
        MuSch[i]->ShowValue(SectionStep[i]);
        MuCub[i]->ShowValue(AngleStep[i]);
    }
    if (PendingParts & ShowColour)
        PutColorOnScreen();
    PendingParts &= ~ShowColour;
    if (OnScreen(*this))
        ComposeMarked();
}

void TFoCube::ComposeMarked() {
    if (PendingParts & ShowWholeFrame)
        ComposeFrame();
    else if (PendingParts & ShowSideViews) {
        // A caption that gives way to a marker moves over the views that stay.
        if (CaptionsAside(OverlaysShown) != CaptionsAside(OverlaysOf(*this)))
            ComposeFrame();
        else
            ComposeSideViews(OverlaysShown);
    }
    PendingParts &= ~(ShowWholeFrame | ShowSideViews);
}
