// A colour from anywhere on the screen through F4: the pointer is grabbed, a click takes the
// screen's pixel under it, also outside the window and at fractional scales; Escape and a right
// click end the pick and change nothing. What the program took is read back as the user would:
// Ctrl+C copies it as "#RRGGBB".
#include "DesktopFixture.h"

#include <QColor>
#include <QThread>
#include <vector>

namespace {

const QColor RootColour(0x33, 0x66, 0xcc);

// The swatch's colour as Ctrl+C copies it.
QString HexText(QRgb C) {
    return QColor(C).name().toUpper();
}

} // namespace

class DesktopScreenColour : public ScaledDesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Desktop->Run(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), RootColour.name()});
        Initial = Copied();
        ASSERT_FALSE(Initial.isEmpty());
        ASSERT_NE(Initial, RootColour.name().toUpper());
    }
    void TearDown() override {
        if (Desktop)
            Desktop->Run(QStringLiteral("xsetroot"), {QStringLiteral("-def")});
        DesktopTest::TearDown();
    }

    // A point of the bare desktop, outside the window and its frame: at the larger scales the
    // window fills the screen, so it is moved aside first.
    QPoint OnRoot() {
        const QRect screen = Desktop->WorkArea();
        QRect window = ClientRect().marginsAdded(FrameExtents());
        if (window.left() < screen.left() + 40) {
            Desktop->Run(QStringLiteral("xdotool"),
                         {QStringLiteral("windowmove"), Window, QString::number(screen.left() + 60),
                          QString::number(window.top())});
            WaitUntil([&] {
                window = ClientRect().marginsAdded(FrameExtents());
                return window.left() >= screen.left() + 40;
            });
        }
        const QPoint p(screen.left() + 10, screen.center().y());
        return window.contains(p) ? QPoint() : p;
    }

    // F4, and once the pointer is grabbed (its window of a single pixel is up), the hands.
    void StartPick() {
        Key(QStringLiteral("F4"));
        ASSERT_TRUE(WaitUntil([this] {
            return Desktop->Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), "-tree"})
                .contains("\"Farbe vom Bildschirm\"");
        })) << "no grab after F4";
        QThread::msleep(150);
    }

    // What Ctrl+C copies, once it has copied.
    QString Copied() {
        Desktop->Run(QStringLiteral("xclip"),
                     {QStringLiteral("-selection"), "clipboard", "-i", "/dev/null"});
        QString text;
        WaitUntil([&] {
            Key(QStringLiteral("ctrl+c"));
            text = ClipboardText();
            return text.startsWith(QLatin1Char('#'));
        });
        return text;
    }
    // Waits until Ctrl+C copies Expected; the last text copied otherwise.
    bool CopiesSoon(const QString& Expected, QString& Last) {
        return WaitUntil([&] {
            Last = Copied();
            return Last == Expected;
        });
    }

    QString Initial;
};

TEST_P(DesktopScreenColour, AClickOutsideTheWindowTakesTheDesktopsColourAndUndoGivesItBack) {
    const QPoint root = OnRoot();
    if (root.isNull())
        FAIL() << "the window covers the whole screen";
    StartPick();
    Click(root);
    QString copied;
    EXPECT_TRUE(CopiesSoon(RootColour.name().toUpper(), copied)) << copied.toStdString();
    // Fixed: the pointer over the views does not replace it.
    MoveTo(OnScreen(LogicalMap().MainCentre()));
    QThread::msleep(300);
    EXPECT_EQ(Copied(), RootColour.name().toUpper());
    Key(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(CopiesSoon(Initial, copied)) << copied.toStdString();
}

// After Escape or a right click, a left click on the desktop is the desktop's again.
TEST_P(DesktopScreenColour, EscapeAndARightClickEndThePickAndChangeNothing) {
    const QPoint root = OnRoot();
    if (root.isNull())
        FAIL() << "the window covers the whole screen";
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "right click");
        StartPick();
        MoveTo(root);
        if (escape)
            Key(QStringLiteral("Escape"));
        else
            Desktop->Run(QStringLiteral("xdotool"), {QStringLiteral("click"), "3"});
        QThread::msleep(300);
        Click(root);
        QThread::msleep(300);
        // The desktop took the focus with the click; the title bar gives it back.
        const QRect client = ClientRect();
        Click(QPoint(client.center().x(), client.top() - FrameExtents().top() / 2));
        EXPECT_EQ(Copied(), Initial);
    }
}

// The screen's pixel, at device pixels: where the window shows a pixel unlike each of its four
// neighbours (the grid's lines over the main view's fill), the colour taken is that very pixel,
// at every scale. A neighbour taken instead shows as a wrong colour.
TEST_P(DesktopScreenColour, APixelOfTheOwnViewsIsTheScreensPixel) {
    const TWindowMap map = LogicalMap();
    const QImage before = SettledShot();
    const QRect box(OnScreen(map.InBox({map.Scene.BoxCentre.X - 120, map.Scene.BoxCentre.Y - 90})),
                    OnScreen(map.InBox({map.Scene.BoxCentre.X + 120, map.Scene.BoxCentre.Y + 90})));
    const auto unlike = [](QRgb A, QRgb B) { return !Near(A, B, 24); };
    std::vector<QPoint> lonely;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = before.pixel(x, y);
            if (unlike(c, before.pixel(x - 1, y)) && unlike(c, before.pixel(x + 1, y)) &&
                unlike(c, before.pixel(x, y - 1)) && unlike(c, before.pixel(x, y + 1)))
                lonely.push_back(QPoint(x, y));
        }
    ASSERT_GE(lonely.size(), 6u) << "no pixels unlike their neighbours";
    for (size_t k = 0; k < 6; ++k) {
        const QPoint p = lonely[k * (lonely.size() - 1) / 5];
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        StartPick();
        MoveTo(p);
        const QImage screen = SettledShot();
        ASSERT_EQ(screen.pixel(p), before.pixel(p)) << "the window changed";
        Click(p);
        QString copied;
        EXPECT_TRUE(CopiesSoon(HexText(screen.pixel(p)), copied)) << copied.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DesktopScreenColour, testing::Values(1.0, 1.5, 2.0),
                         [](const testing::TestParamInfo<double>& Info) {
                             return "scale" +
                                    QString::number(Info.param).replace('.', '_').toStdString();
                         });
