// Random input into the real window, with what must hold after every event. The suite runs a
// short stream; a long one takes its size from the environment: QUAXEL_STRESS_SEEDS seeds of
// QUAXEL_STRESS_EVENTS events each, starting at seed QUAXEL_STRESS_FIRST_SEED.
#include "GuardedPicture.h"
#include "RandomUser.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

namespace {

// An unset or empty variable gives the default. Text that does not start with a number gives 0,
// which as the number of seeds runs none.
int FromEnvironment(const char* Name, int Default) {
    const char* text = std::getenv(Name);
    return text && *text ? std::atoi(text) : Default;
}

// RunSeed lets the random user act until enough events were sent. The user reports each event
// through Event, which checks at once, even inside a handler; RunSeed checks again when the window
// is idle.
class RandomEvents : public WindowTest {
  protected:
    void SetUp() override {} // every seed opens a window of its own
    void TearDown() override {
        // The user's timers reach into the window, so they stop before it is destroyed.
        User.End();
        Window.reset(); // before the guarded memory goes
    }

    // Runs one seed; false if an invariant broke, which is then reported.
    bool RunSeed(int Seed, int64_t Events) {
        // The same order as in TearDown: user, window, guarded memory. Only then may the new guard
        // and window take their place.
        User.End();
        Window.reset();
        Guard = TGuardedPicture();
        Open();
        // Stays true for the rest of the test, so after one failed Open the later seeds also end
        // here.
        if (HasFatalFailure())
            return false;
        // The display's pace, so that changes also wait for the next refresh.
        Window->ShowClock = MonotonicSeconds;
        Violation.clear();
        Recent.clear();
        User.Begin(Window.get(), uint64_t(Seed));
        // Sent counts across all seeds, hence the sum. An action sends all its events before the
        // loop looks again, so a seed can go somewhat beyond Events.
        const int64_t end = Sent + Events;
        while (Sent < end && Violation.empty()) {
            User.Act();
            Settle();
            // The user may have closed the window, and the next actions need it visible.
            if (!Window->isVisible()) {
                Window->show();
                Event("show the window again");
            }
            Check(true);
        }
        if (!Violation.empty())
            ADD_FAILURE() << "seed " << Seed << ": " << Violation;
        return Violation.empty();
    }

    void Event(const std::string& What) {
        ++Sent;
        // Recorded before the check, so the event that broke an invariant is the last in the list.
        Recent.push_back(What);
        if (Recent.size() > 20)
            Recent.pop_front();
        Check(false);
    }

    // Idle: no handler of the window is running (no animation, no modal box).
    void Check(bool Idle) {
        const TFoCube& w = *Window;
        const auto fail = [&](const std::string& What) {
            // Keeps the first violation only; later ones may be mere consequences of it.
            if (!Violation.empty())
                return;
            Violation = What + "; the last events:";
            for (const std::string& e : Recent)
                Violation += "\n  " + e;
        };
        static const struct {
            // A pointer to member, so that the static table serves the window of every seed.
            TMultEdits TFoCube::*Group;
            int Lo[3], Hi[3];
        } ranges[] = {{&TFoCube::MuRGB, {0, 0, 0}, {255, 255, 255}},
                      {&TFoCube::MuHSL, {0, 0, 0}, {240, 240, 240}},
                      {&TFoCube::MuSch, {-180, -180, -180}, {180, 180, 180}},
                      {&TFoCube::MuCub, {0, -180, -180}, {180, 180, 180}}};
        for (const auto& r : ranges)
            for (int i = 0; i < 3; ++i) {
                const int v = (w.*r.Group)[i]->Value();
                if (v < r.Lo[i] || v > r.Hi[i])
                    fail("a slider-edit shows " + std::to_string(v) + ", outside its range");
            }
        // A bit above the lowest 24 in any of the three colours survives the OR and the shift.
        if ((w.CurRGB | w.CurHSL | w.SwatchColor) >> 24)
            fail("byte 3 of a colour is not 0");

        // Half sizes of 150 and 100 demand 300 x 200. A null picture is right only if one side is
        // 0.
        const QSize picture(2 * w.BoxCentre.X, 2 * w.BoxCentre.Y);
        if (w.BmpWidth != picture.width() || w.BmpHeight != picture.height() ||
            (w.Bmp.isNull() ? !picture.isEmpty() : w.Bmp.size() != picture))
            fail("the picture is not twice the box's half size");
        // Asked before Adopt, because a resize may have given the window another picture by now.
        if (!Guard.Intact())
            fail("something was written outside the picture");
        Guard.Adopt(*Window);

        const double scene[] = {w.Kipp,   w.Dreh,   w.Rota,      w.CutZ,     w.Cut[0],
                                w.Cut[1], w.Cut[2], w.AnimSpeed, w.FrameTime};
        if (!std::all_of(std::begin(scene), std::end(scene),
                         [](double v) { return std::isfinite(v); }))
            fail("an angle, a section, the speed or the frame time is not finite");
        if (w.LaidOut && w.GeometryUsable)
            CheckGeometry(fail);
        // Below 4 the geometry may be usable or not; both are accepted.
        if (w.LaidOut && w.BoxCentre.X >= 4 && w.BoxCentre.Y >= 4 && !w.GeometryUsable)
            fail("a box with half sizes of at least 4 has no usable geometry");
        // While a box is open, events are reported from inside it and the flag is rightly set, so
        // only an idle window is judged.
        if (Idle && w.InDialog)
            fail("the dialog's flag stayed set");
        if (w.Animating != w.ChAnim->isChecked() || w.Grid != w.ChGitt->isChecked())
            fail("a check box does not show the state");
    }

    template <typename Fail> void CheckGeometry(const Fail& fail) const {
        const TFoCube& w = *Window;
        const TMatrix product = MatMul(w.ViewMatrix, w.ViewInverse);
        // i == j counts as 1 on the diagonal and 0 elsewhere. The negated comparison also catches
        // NaN, which a plain > would let through.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (!(std::abs(product[i][j] - (i == j)) <= 1e-9))
                    fail("ViewMatrix times ViewInverse is not the identity");
        std::vector<double> fields = {w.Zoom,         w.MainScale,  w.SmallScale,
                                      w.SphereRadius, w.PosPerStep, w.PosAtZero};
        for (const TVect* corners : {w.MainCorners, w.SmallCorners})
            for (int i = 0; i < 8; ++i)
                fields.insert(fields.end(), {corners[i].x, corners[i].y, corners[i].z});
        for (const TMatrix* m :
             {&w.ViewMatrix, &w.ViewInverse, &w.TopMatrix, &w.SideXZMatrix, &w.SideZYMatrix})
            for (int i = 0; i < 3; ++i)
                fields.insert(fields.end(), {(*m)[i].x, (*m)[i].y, (*m)[i].z});
        if (!std::all_of(fields.begin(), fields.end(), [](double v) { return std::isfinite(v); }))
            fail("a field of the drawing is not finite");
    }

    TRandomUser User{[this](const std::string& What) { Event(What); }};
    // The window belongs to the base class and would outlive this member, so TearDown destroys it
    // by hand.
    TGuardedPicture Guard;
    int64_t Sent = 0;
    std::deque<std::string> Recent;
    std::string Violation;
};

} // namespace

TEST_F(RandomEvents, KeepTheWindowSound) {
    const int seeds = FromEnvironment("QUAXEL_STRESS_SEEDS", 5);
    const int events = FromEnvironment("QUAXEL_STRESS_EVENTS", 800);
    const int first = FromEnvironment("QUAXEL_STRESS_FIRST_SEED", 1);
    int broken = 0;
    // A broken seed does not end the run. RunSeed has already reported the failure; the count here
    // is only for the summary.
    for (int seed = first; seed < first + seeds; ++seed)
        broken += !RunSeed(seed, events);
    std::printf("RandomEvents: %lld events over %d seeds from seed %d; %d seeds broke an "
                "invariant\n",
                static_cast<long long>(Sent), seeds, first, broken);
}
