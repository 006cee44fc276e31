// The views as people with a colour vision deficiency see them: F3 and the drawing box's menu
// choose the simulation, the screen shows it, the caption names it, and picking, the fields and
// the swatch keep the true colour; all through the window as the desktop delivers input.
#include "ColorVisionReference.h"
#include "PopupMenu.h"
#include "WindowFixture.h"
#include "scene/ColorVision.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

namespace {

using ColorVisionReference::Simulated;
using ColorVisionReference::WithinALevel;

const char* const MenuItems[] = {"Normales Farbsehen", "Protanopie (ohne Rotzapfen)",
                                 "Deuteranopie (ohne Grünzapfen)", "Tritanopie (ohne Blauzapfen)",
                                 "Achromatopsie (ohne Farben)"};

class SimulatedViewsTest : public WindowTest {
  protected:
    void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::keyClick(Window->windowHandle(), K, Modifiers);
        Settle();
    }
    QPoint InWindow(QPoint BoxPixel) const { return Window->BxBig->mapTo(Window.get(), BoxPixel); }
    // The box pixels, on a grid, that show the picture itself, with no marker over them.
    std::vector<QPoint> PicturePixels() const {
        const QImage shown = BoxOnScreen();
        std::vector<QPoint> pixels;
        for (int y = 0; y < Window->Bmp.height(); y += 5)
            for (int x = 0; x < Window->Bmp.width(); x += 7)
                if (ColorOf(shown, x, y) == PictureColor(x, y))
                    pixels.emplace_back(x, y);
        return pixels;
    }
    // Those of Pixels whose colour is far from a grey, which every simulation changes.
    std::vector<QPoint> Colourful(const std::vector<QPoint>& Pixels) const {
        std::vector<QPoint> colourful;
        for (const QPoint p : Pixels) {
            const TPackedColor c = PictureColor(p.x(), p.y());
            const int r = ColorByte(c, 0), g = ColorByte(c, 1), b = ColorByte(c, 2);
            if (std::max({r, g, b}) - std::min({r, g, b}) > 60)
                colourful.push_back(p);
        }
        return colourful;
    }
    // How many of Pixels show Image as the simulation Vision of the picture there.
    int SimulatedIn(const QImage& Image, const std::vector<QPoint>& Pixels, int Vision) const {
        int right = 0;
        for (const QPoint p : Pixels)
            right += WithinALevel(ColorOf(Image, p.x(), p.y()),
                                  Simulated(Vision, PictureColor(p.x(), p.y())));
        return right;
    }
    // The width of the dark pixels of the caption at the bottom in the middle of the picture.
    int BottomCaptionWidth() const {
        const int height = QFontMetrics(Window->BmpCanvas.Font).height();
        int left = Window->Bmp.width(), right = -1;
        for (int y = Window->Bmp.height() - height; y < Window->Bmp.height(); ++y)
            for (int x = Window->Bmp.width() / 4; x < Window->Bmp.width() * 3 / 4; ++x)
                if (qGray(Window->Bmp.pixel(x, y)) < 80) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    }
    QString SwatchToolTip() const {
        const QPoint at(5, 5);
        QHelpEvent help(QEvent::ToolTip, at, Window->BxAkt->mapToGlobal(at));
        QApplication::sendEvent(Window->BxAkt, &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
    // The items of the popup menu that Open brings up, and which is checked; Choice is clicked.
    struct TMenuSeen {
        QStringList Items;
        QString Checked;
    };
    static TMenuSeen Menu(const std::function<void()>& Open, const QString& Choice = {}) {
        TMenuSeen seen;
        WithPopupMenu(Open, [&](QMenu& menu) {
            QAction* choice = nullptr;
            for (QAction* action : menu.actions()) {
                seen.Items << action->text();
                if (action->isChecked())
                    seen.Checked = action->text();
                if (action->text() == Choice)
                    choice = action;
            }
            return choice;
        });
        Settle();
        return seen;
    }
    void RightClickBox() {
        QTest::mouseClick(Window->windowHandle(), Qt::RightButton, {},
                          InWindow(QPoint(Window->BoxCentre.X, Window->BoxCentre.Y)));
    }
};

} // namespace

// F3 goes through the four simulations and back to normal vision: every view on the screen
// shows the simulated picture, and the caption below the main view grows by the name.
TEST_F(SimulatedViewsTest, F3CyclesThroughTheSimulationsOnTheScreen) {
    const std::vector<QPoint> pixels = PicturePixels();
    ASSERT_GT(pixels.size(), 1000u);
    const std::vector<QPoint> colourful = Colourful(pixels);
    ASSERT_GT(colourful.size(), 500u);
    const int plainCaption = BottomCaptionWidth();
    const QFontMetrics captions(Window->BmpCanvas.Font);
    for (int vision = 1; vision <= 5; ++vision) {
        Key(Qt::Key_F3);
        const int now = vision % 5;
        EXPECT_EQ(SimulatedIn(BoxOnScreen(), pixels, now), int(pixels.size())) << now;
        // Simulated, most of the colours change; the identity is the plain picture again.
        if (now != 0) {
            EXPECT_LT(SimulatedIn(BoxOnScreen(), colourful, 0), int(colourful.size()) / 2) << now;
        }
        const QString name = QString::fromLatin1(ColorVisionName(TColorVision(now)));
        const int widened = now ? captions.horizontalAdvance(QStringLiteral("  ") + name) : 0;
        EXPECT_NEAR(BottomCaptionWidth(), plainCaption + widened, 2) << now;
    }
}

// The box's menu, by a right click or by Shift+F10 where no control of the column has the
// focus, offers the five with the one shown checked; a right click changes nothing else.
TEST_F(SimulatedViewsTest, TheBoxMenuChoosesTheSimulation) {
    const std::vector<QPoint> pixels = PicturePixels();
    QTest::mouseMove(Window->windowHandle(),
                     InWindow(QPoint(Window->BoxCentre.X, Window->BoxCentre.Y)));
    Settle();
    const TPackedColor colour = Window->CurRGB;
    const bool fixed = Window->Fixed;
    const TMenuSeen first = Menu([this] { RightClickBox(); }, QString::fromUtf8(MenuItems[2]));
    ASSERT_EQ(first.Items.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first.Items[i], QString::fromUtf8(MenuItems[i]));
    EXPECT_EQ(first.Checked, QString::fromUtf8(MenuItems[0]));
    EXPECT_EQ(SimulatedIn(BoxOnScreen(), pixels, 2), int(pixels.size()));
    EXPECT_EQ(Window->CurRGB, colour);
    EXPECT_EQ(Window->Fixed, fixed);

    // A click into the box hands the focus to no control of the column.
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, InWindow(QPoint(2, 2)));
    Settle();
    const TMenuSeen second =
        Menu([this] { Key(Qt::Key_F10, Qt::ShiftModifier); }, QString::fromUtf8(MenuItems[4]));
    EXPECT_EQ(second.Items.size(), 5);
    EXPECT_EQ(second.Checked, QString::fromUtf8(MenuItems[2]));
    EXPECT_EQ(SimulatedIn(BoxOnScreen(), pixels, 4), int(pixels.size()));

    // A field of the column keeps its own menu.
    Window->MuRGB[0]->Edit->setFocus();
    const TMenuSeen field = Menu([this] { Key(Qt::Key_F10, Qt::ShiftModifier); });
    EXPECT_FALSE(field.Items.contains(QString::fromUtf8(MenuItems[0])));
}

// The pick is the true colour: the fields and the swatch show it, the swatch's right quarter
// the simulated one, and the tooltip names that as well.
TEST_F(SimulatedViewsTest, PickingKeepsTheTrueColour) {
    Key(Qt::Key_F3);
    const QPoint at(Window->BoxCentre.X + 20, Window->BoxCentre.Y - 15);
    QTest::mouseMove(Window->windowHandle(), InWindow(at));
    Settle();
    const TPackedColor truth = PictureColor(at.x(), at.y());
    const TPackedColor seen = Simulated(1, truth);
    ASSERT_FALSE(WithinALevel(truth, seen));
    EXPECT_EQ(Window->CurRGB, truth);
    EXPECT_EQ(Window->MuRGB[0]->Edit->text().toInt(), ColorByte(truth, 0));
    const QImage swatch = Window->BxAkt->grab().toImage();
    const int w = swatch.width(), h = swatch.height();
    EXPECT_EQ(ColorOf(swatch, w / 2, h / 2), truth);
    EXPECT_EQ(ColorOf(swatch, w / 4 + 1, h / 2), truth);
    EXPECT_TRUE(WithinALevel(ColorOf(swatch, w * 3 / 4 + 1, h / 2), seen));
    EXPECT_TRUE(WithinALevel(ColorOf(swatch, w - 1, h / 2), seen));
    const QString tip = SwatchToolTip();
    EXPECT_TRUE(tip.startsWith(QStringLiteral("#%1").arg(truth & 0xFF, 2, 16, QLatin1Char('0')),
                               Qt::CaseInsensitive));
    const QString line = tip.section(QLatin1Char('\n'), -1);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Simuliert (Protanopie): #"))) << line.toStdString();
    const TPackedColor named = line.section(QLatin1Char('#'), 1).toUInt(nullptr, 16);
    EXPECT_TRUE(WithinALevel(
        PackColor(ColorByte(named, 2), ColorByte(named, 1), ColorByte(named, 0)), seen));

    // Back to normal vision: one colour all across, and no line of the simulation.
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_F3);
    const QImage plain = Window->BxAkt->grab().toImage();
    EXPECT_EQ(ColorOf(plain, w - 1, h / 2), truth);
    EXPECT_FALSE(SwatchToolTip().contains(QStringLiteral("Simuliert")));
}

// The choice is a step of its own to undo and redo; the picture copied is the one shown.
TEST_F(SimulatedViewsTest, UndoAndTheCopyOfTheBoxKeepTheSimulation) {
    const std::vector<QPoint> pixels = PicturePixels();
    Key(Qt::Key_F3);
    Key(Qt::Key_F3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SimulatedIn(BoxOnScreen(), pixels, 1), int(pixels.size()));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SimulatedIn(BoxOnScreen(), pixels, 0), int(pixels.size()));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SimulatedIn(BoxOnScreen(), pixels, 1), int(pixels.size()));

    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(SimulatedIn(copied, pixels, 1), int(pixels.size()));
}

// The window keeps room for the caption below the main view, the longer while it names a
// simulation, and gives it back with normal vision, also by undo.
TEST_F(SimulatedViewsTest, TheWindowKeepsRoomForTheLongerCaption) {
    const QSize plain = Window->minimumSize();
    Window->resize(plain);
    Settle();
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_F3);
    EXPECT_GT(Window->minimumWidth(), plain.width());
    EXPECT_GE(Window->width(), Window->minimumWidth());
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Window->minimumSize(), plain);
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_GT(Window->minimumWidth(), plain.width());
    Key(Qt::Key_F3);
    EXPECT_EQ(Window->minimumSize(), plain);
}
