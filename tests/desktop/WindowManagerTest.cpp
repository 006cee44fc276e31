// Sizes the window manager gives the window: a resize, maximising by a double-click on the title
// bar, and restoring. The column stays at the right edge and the drawing box fills the rest.
#include "DesktopFixture.h"

#include <QFontMetrics>
#include <string>

namespace {

// Pixels that should be white and are not: the last column of the drawing box between the two
// right-hand views, its last row between the lower left view and the label in the middle, and
// the window's margins right of and below the box. A part of an earlier picture left behind
// shows up here.
int StalePixels(const QImage& Screen, const TWindowMap& Map) {
    const TCubeState& s = Map.Scene;
    const QRect box = Map.Box();
    int stale = 0;
    const auto check = [&](int X, int Y) {
        stale += !Near(Screen.pixel(X, Y), qRgb(255, 255, 255), 0);
    };
    for (int y = Map.InBox({0, s.RectUR.Bottom}).y(); y < Map.InBox({0, s.RectLR.Top}).y(); ++y)
        check(box.right(), y);
    for (int x = Map.InBox({s.RectLL.Right, 0}).x(); x < Map.MainCentre().x() - 40; ++x)
        check(x, box.bottom());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.right() + 1; x < box.right() + 5; ++x)
            check(x, y);
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.bottom() + 1; y < box.bottom() + 5; ++y)
            check(x, y);
    return stale;
}

} // namespace

class DesktopWindowManager : public DesktopTest {
  protected:
    // Waits until the client rectangle has become what Done says and the window shows the
    // layout for it; the map for that layout is kept in Map.
    bool LaysOutFor(const std::function<bool(const QRect&)>& Done, TWindowMap& Map) {
        QImage screen;
        const bool laidOut = WaitFor(
            [&](const QImage& s) {
                const QRect client = ClientRect();
                if (!Done(client))
                    return false;
                Map = Map.After(client, false);
                return ShowsLayout(s, Map) && StalePixels(s, Map) == 0;
            },
            screen);
        EXPECT_TRUE(laidOut) << "client " << Map.Client.width() << "x" << Map.Client.height()
                             << ", stale pixels " << StalePixels(screen, Map);
        return laidOut;
    }

    void Resize(QSize Size) {
        Desktop->Run(QStringLiteral("xdotool"),
                     {QStringLiteral("windowsize"), Window, QString::number(Size.width()),
                      QString::number(Size.height())});
    }

    // The client rectangle once the window manager has answered a request that changes it.
    QRect ClientAfterChange(const QRect& Before) const {
        QRect now = ClientRect(), last;
        WaitUntil([&] {
            last = now;
            now = ClientRect();
            return now != Before && now == last;
        });
        return now;
    }

    // Every control of the column wholly inside the client, each slider long enough to show its
    // ticks apart, and the captions of the views apart.
    static void ExpectWhole(const TWindowMap& Map) {
        const QRect client = Map.Client;
        const auto inside = [&client](const QRect& R) { return client.contains(R); };
        for (int i = 0; i < 12; ++i) {
            const auto id = TSliderEditId(i);
            SCOPED_TRACE(Kind(id).Caption);
            EXPECT_TRUE(inside(Map.Field(id)));
            EXPECT_TRUE(inside(Map.Slider(id)));
            EXPECT_GE(Map.Slider(id).height(), 48);
        }
        EXPECT_TRUE(inside(Map.Swatch()));
        EXPECT_TRUE(inside(Map.Gitter()));
        EXPECT_TRUE(inside(Map.Animation()));
        // The slider-edits' captions stand at the bottom of the group panels.
        const TLayoutPlan& p = Map.Plan;
        const QRect column = Map.BigSliders ? Map.SecondColumn() : Map.Column();
        EXPECT_TRUE(inside(QRect(column.topLeft(), QSize(1, p.PaSch.Top + p.PaSch.Height))));

        const QFontMetrics captions(WindowFont());
        const int w = Map.Scene.BmpWidth;
        const auto width = [&captions](const char* Text) {
            return captions.horizontalAdvance(QString::fromLatin1(Text));
        };
        // A blank at least between neighbours, so that they do not read as one word.
        const int middle = width("S:x-y"), gap = width(" ");
        EXPECT_LE(std::max(width("U:x-y"), width("S:x-z")) + gap, w / 2 - middle / 2);
        EXPECT_LE(w / 2 - middle / 2 + middle + gap, w - std::max(width("O:x-y"), width("S:z-y")));
        EXPECT_LE(2 * captions.height(), Map.Scene.BmpHeight);
    }

    void DoubleClickTitleBar() {
        const QRect client = ClientRect();
        DoubleClick(QPoint(client.center().x(), client.top() - FrameExtents().top() / 2));
    }
};

TEST_F(DesktopWindowManager, LayoutFollowsResizeMaximiseAndRestore) {
    TWindowMap map = Map();
    // Odd sizes, larger and smaller than at start.
    for (const QSize size : {QSize(901, 667), QSize(701, 503)}) {
        Resize(size);
        EXPECT_TRUE(LaysOutFor([&](const QRect& c) { return c.size() == size; }, map))
            << size.width() << "x" << size.height();
    }

    const QRect restored = ClientRect();
    const QRect area = Desktop->WorkArea();
    DoubleClickTitleBar();
    EXPECT_TRUE(LaysOutFor(
        [&](const QRect& c) {
            return c.width() > area.width() - 10 && c.height() > area.height() - 40;
        },
        map))
        << "not maximised";

    DoubleClickTitleBar();
    EXPECT_TRUE(LaysOutFor([&](const QRect& c) { return c.size() == restored.size(); }, map))
        << "not restored";
}

TEST_F(DesktopWindowManager, DotAtTheEdgeOfAnOddSizedBoxGoesWithTheRedraw) {
    // A drawing box of odd width and height.
    const QSize size(901, 667);
    Resize(size);
    TWindowMap map = Map();
    ASSERT_TRUE(LaysOutFor([&](const QRect& c) { return c.size() == size; }, map));
    ASSERT_EQ(map.Box().width() % 2, 1);

    // A click fixes the colour and marks the place with a dot; the next click releases it and
    // the redraw takes the dot away, also from the box's last column.
    const TCubeState& s = map.Scene;
    const QPoint edge(map.Box().right(), map.InBox({0, (s.RectUR.Bottom + s.RectLR.Top) / 2}).y());
    QImage screen;
    Click(edge);
    EXPECT_TRUE(WaitFor([&](const QImage& x) { return StalePixels(x, map) > 0; }, screen))
        << "no dot at the click";
    Click(edge);
    EXPECT_TRUE(WaitFor([&](const QImage& x) { return StalePixels(x, map) == 0; }, screen))
        << StalePixels(screen, map) << " pixels of the dot stayed";
}

// A window manager that honours the window's least size stops a resize there: whatever size the
// user asks for, every control stays whole and readable, also after F2.
TEST_F(DesktopWindowManager, TheWindowStopsWhereItsControlsStillFit) {
    TWindowMap map = Map();
    for (const QSize asked : {QSize(520, 380), QSize(300, 200), QSize(100, 100)}) {
        SCOPED_TRACE(std::to_string(asked.width()) + "x" + std::to_string(asked.height()));
        const QRect before = ClientRect();
        Resize(asked);
        const QRect client = ClientAfterChange(before);
        EXPECT_GT(client.height(), asked.height()) << "the window went below its least height";
        if (asked.width() >= 300)
            EXPECT_EQ(client.width(), asked.width()) << "wide enough, as asked";
        else
            EXPECT_GT(client.width(), asked.width()) << "the window went below its least width";
        // In a box this narrow the main view reaches its edges: no margin stays white.
        map = map.After(client, false);
        QImage screen;
        ASSERT_TRUE(WaitFor([&](const QImage& s) { return ShowsLayout(s, map); }, screen));
        ExpectWhole(map);
    }

    // The long sliders' second column needs more width, and the window takes it.
    const QRect before = ClientRect();
    Key(QStringLiteral("F2"));
    const QRect wider = ClientAfterChange(before);
    EXPECT_GT(wider.width(), before.width());
    map = map.After(wider, true);
    QImage screen;
    EXPECT_TRUE(WaitFor([&](const QImage& s) { return ShowsLayout(s, map); }, screen))
        << "the long sliders are not laid out for " << wider.width() << "x" << wider.height();
    ExpectWhole(map);
}
