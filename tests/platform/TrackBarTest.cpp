/*
 * Drives a live vertical slider with synthetic keys, mouse, wheel and direct value sets, then
 * checks the value, how often its change signal fired, and the pixels it draws. The tests share a
 * fixture that owns a shown window, the slider in it and a spy on the signal. A signal test first
 * puts the slider at a start value and clears the spy, so that its counts cover the action alone.
 * Drawing tests take the thumb's rectangle from the slider itself and look for pixels around it,
 * so they hold no fixed thumb positions.
 */
#include "platform/TrackBar.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

namespace {

// Google Test builds a new fixture for each test, so ticks and values don't carry over from one to
// the next.
class TrackBarTest : public testing::Test {
  protected:
    TrackBarTest() {
        Bar.setRange(0, 100);
        Bar.setPageStep(10);
        Bar.setGeometry(0, 0, 24, 200);
        Window.resize(40, 220);
        Window.show();
    }

    // Starts from Position without counting the change that got it there.
    void StartAt(int Position) {
        Bar.setValue(Position);
        // Has to follow setValue, which itself emits Change when Position differs from the current
        // value.
        Changes.clear();
    }

    // Whether anything but background shows in row Y of the strip left of the thumb.
    bool TickDrawnAt(const QImage& Image, int Y) {
        const QColor background = Bar.palette().color(QPalette::Window);
        // Stops short of the thumb's left edge so that the thumb's own pixels don't count as a
        // tick.
        for (int x = 0; x < Bar.ThumbRect(Bar.value()).left() - 1; ++x)
            if (Image.pixelColor(x, Y) != background)
                return true;
        return false;
    }

    // The order of these three matters: members are destroyed in reverse, so Bar detaches from its
    // parent before Window goes. Declared the other way round, Window would delete a child that is
    // not on the heap.
    QWidget Window;
    TTrackBar Bar{&Window};
    QSignalSpy Changes{&Bar, &TTrackBar::Change};
};

} // namespace

TEST_F(TrackBarTest, EveryKeyStepReportsOnceEvenAtTheEnd) {
    struct Case {
        Qt::Key key;
        int start, expected;
    };
    // The later rows start at or near an end: PageUp from 5 is cut to 0, and Up from 0 leaves the
    // value alone yet must still report once.
    const Case cases[] = {
        {Qt::Key_Up, 50, 49},         {Qt::Key_Down, 50, 51},   {Qt::Key_PageUp, 50, 40},
        {Qt::Key_PageDown, 50, 60},   {Qt::Key_Home, 50, 0},    {Qt::Key_End, 50, 100},
        {Qt::Key_Up, 0, 0},           {Qt::Key_PageUp, 5, 0},   {Qt::Key_Down, 100, 100},
        {Qt::Key_PageDown, 100, 100}, {Qt::Key_Left, 50, 49},   {Qt::Key_Right, 50, 51},
        {Qt::Key_Left, 0, 0},         {Qt::Key_Right, 100, 100}};
    for (const Case& c : cases) {
        StartAt(c.start);
        QTest::keyClick(&Bar, c.key);
        EXPECT_EQ(Bar.value(), c.expected) << "key " << c.key << " from " << c.start;
        EXPECT_EQ(Changes.count(), 1) << "key " << c.key << " from " << c.start;
    }
}

TEST_F(TrackBarTest, KeysThatAreNoStepReportNothing) {
    StartAt(50);
    QTest::keyClick(&Bar, Qt::Key_A);
    QTest::keyClick(&Bar, Qt::Key_F1);
    EXPECT_EQ(Changes.count(), 0);
}

TEST_F(TrackBarTest, CodeReportsOnlyRealChanges) {
    struct Case {
        int start, set, expected, changes;
    };
    // Out-of-range values are clamped before the comparison: 500 from 100 stays 100 and is silent,
    // while 500 from 50 becomes 100 and reports once.
    const Case cases[] = {
        {50, 50, 50, 0}, {0, -5, 0, 0}, {100, 500, 100, 0}, {50, 60, 60, 1}, {50, 500, 100, 1}};
    for (const Case& c : cases) {
        StartAt(c.start);
        Bar.setValue(c.set);
        EXPECT_EQ(Bar.value(), c.expected) << c.start << " -> " << c.set;
        EXPECT_EQ(Changes.count(), c.changes) << c.start << " -> " << c.set;
    }
}

TEST_F(TrackBarTest, MinimumIsAtTheTop) {
    StartAt(50);
    const int x = Bar.ThumbRect(50).center().x();
    EXPECT_LT(Bar.ThumbRect(0).top(), Bar.ThumbRect(100).top());

    // A click on the groove moves one page of 10 towards the pointer: 50 to 40 near the top, then
    // back to 50 near the bottom.
    QTest::mouseClick(&Bar, Qt::LeftButton, {}, QPoint(x, 1));
    EXPECT_EQ(Bar.value(), 40);
    QTest::mouseClick(&Bar, Qt::LeftButton, {}, QPoint(x, Bar.height() - 2));
    EXPECT_EQ(Bar.value(), 50);
    EXPECT_EQ(Changes.count(), 2) << "one per click on the groove, none for the release";
}

TEST_F(TrackBarTest, DragReportsEachMoveAndTheRelease) {
    StartAt(50);
    const QPoint grip = Bar.ThumbRect(50).center();
    QTest::mousePress(&Bar, Qt::LeftButton, {}, grip);
    EXPECT_EQ(Changes.count(), 0);

    // The thumb was gripped at its centre, so moving the pointer to the centre it has at 70 gives
    // exactly 70.
    QTest::mouseMove(&Bar, Bar.ThumbRect(70).center());
    EXPECT_EQ(Bar.value(), 70);
    EXPECT_EQ(Changes.count(), 1);
    QTest::mouseMove(&Bar, Bar.ThumbRect(100).center());
    EXPECT_EQ(Bar.value(), 100);
    EXPECT_EQ(Changes.count(), 2);
    // Past the end the thumb stays, and a track bar sends no step for a move that leaves it.
    QTest::mouseMove(&Bar, Bar.ThumbRect(100).center() + QPoint(0, 30));
    EXPECT_EQ(Changes.count(), 2);

    // The value is already 100, but letting go adds a report of its own, taking the count from 2
    // to 3.
    QTest::mouseRelease(&Bar, Qt::LeftButton, {}, Bar.ThumbRect(100).center() + QPoint(0, 30));
    EXPECT_EQ(Bar.value(), 100);
    EXPECT_EQ(Changes.count(), 3);
}

TEST_F(TrackBarTest, WheelIsLeftToTheWindow) {
    StartAt(50);
    const QPointF at = Bar.ThumbRect(50).center();
    QWheelEvent wheel(at, Bar.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt offers an unaccepted wheel event to the parent as well; the plain QWidget there ignores
    // it, so the flag stays false.
    QApplication::sendEvent(&Bar, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(Bar.value(), 50);
    EXPECT_EQ(Changes.count(), 0);
}

TEST_F(TrackBarTest, ThumbIsTwelvePixelsLong) {
    EXPECT_EQ(Bar.ThumbRect(0).height(), 12);
}

TEST_F(TrackBarTest, TicksAreKeptSortedAndOnce) {
    Bar.SetTick(30);
    Bar.SetTick(10);
    Bar.SetTick(30);
    EXPECT_EQ(Bar.Ticks(), (std::vector<int>{10, 30}));
    Bar.ClearTicks();
    EXPECT_TRUE(Bar.Ticks().empty());
}

// The groove shows no level: above and below the handle it looks the same.
TEST_F(TrackBarTest, TheGrooveIsNotFilledUpToTheHandle) {
    for (const int position : {30, 50, 70}) {
        StartAt(position);
        const QImage image = Bar.grab().toImage();
        const QRect thumb = Bar.ThumbRect(position);
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, thumb.top() - 6), image.pixel(x, thumb.bottom() + 6))
                << "column " << x << " with the handle at " << position;
    }
}

TEST_F(TrackBarTest, TicksAreDrawnLeftOfTheThumbAtItsCentre) {
    StartAt(50);
    // Taken before any tick is set, which proves that the marks found later come from SetTick.
    const QImage bare = Bar.grab().toImage();
    for (int y = 0; y < bare.height(); ++y)
        EXPECT_FALSE(TickDrawnAt(bare, y)) << "a tick of the style's own in row " << y;

    Bar.SetTick(0);
    Bar.SetTick(50);
    Bar.SetTick(100);
    const QImage ticked = Bar.grab().toImage();
    // The value stays 50 while v varies, so the strip searched is the same; 25 and 75 must stay
    // bare.
    for (const int v : {0, 25, 50, 75, 100})
        EXPECT_EQ(TickDrawnAt(ticked, Bar.ThumbRect(v).center().y()), v % 50 == 0) << "at " << v;
}

// Values set one after another repaint only where the thumb was and is: what the window's backing
// store shows is then the slider drawn afresh, with no thumb left behind and none missing.
TEST_F(TrackBarTest, TheScreenShowsTheThumbWhereTheValueIs) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Bar.SetTick(30);
    // Mixes single steps, where the old and new thumb overlap, with long jumps such as 2 to 40,
    // where they lie apart.
    for (const int value : {0, 1, 2, 40, 41, 100, 99, 50, 51, 52, 7}) {
        Bar.setValue(value);
        // Paints after each value; otherwise the pending updates would merge into one larger
        // repaint and hide a stale thumb.
        QApplication::processEvents();
    }
    // The backing store's image is in device pixels, so the slider's position and size are scaled
    // before cutting it out.
    const qreal ratio = Window.devicePixelRatioF();
    const QImage onScreen = Window.backingStore()->handle()->toImage().copy(
        QRect(Bar.pos() * ratio, Bar.size() * ratio));
    EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
              Bar.grab().toImage().convertToFormat(QImage::Format_RGB32));
}
