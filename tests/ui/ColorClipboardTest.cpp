// Colours in and out through the clipboard in the forms people use, the note on text that names
// none, the swatch's menu and Shift+F10: all delivered to the window as the desktop delivers them.
#include "PopupMenu.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QColorDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

namespace {

class ColorClipboardTest : public WindowTest {
  protected:
    void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::keyClick(Window->windowHandle(), K, Modifiers);
    }
    void Paste(const char* Text) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(Text));
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    void Show(TPackedColor Rgb) {
        Window->CurRGB = Rgb;
        Window->CurHSL = RGBToHSLColor(Rgb);
        Window->ShowColor();
    }
    TPackedColor SwatchPixel() const { return ColorOf(Window->BxAkt->grab().toImage(), 40, 20); }
    QImage WindowOnScreen() const { return Window->backingStore()->handle()->toImage(); }
    QString SwatchToolTip() const {
        const QPoint at(5, 5);
        QHelpEvent help(QEvent::ToolTip, at, Window->BxAkt->mapToGlobal(at));
        QApplication::sendEvent(Window->BxAkt, &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
    void RightClickSwatch() {
        const QWidget* swatch = Window->BxAkt;
        QTest::mouseClick(Window->windowHandle(), Qt::RightButton, {},
                          swatch->mapTo(Window.get(), swatch->rect().center()));
    }

    // What a popup menu that Open brings up holds; from inside its loop the item Choice is
    // clicked, or with none the menu is closed.
    struct TMenuSeen {
        QStringList Items, Enabled, ToolTips;
        QList<QKeySequence> Keys;
        QRect Geometry;
        bool ToolTipsShown = false;
    };
    static TMenuSeen Menu(const std::function<void()>& Open, const QString& Choice = {}) {
        TMenuSeen seen;
        WithPopupMenu(Open, [&](QMenu& menu) {
            seen.Geometry = menu.geometry();
            seen.ToolTipsShown = menu.toolTipsVisible();
            QAction* choice = nullptr;
            for (QAction* action : menu.actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
                seen.Items << text;
                if (action->isEnabled())
                    seen.Enabled << text;
                seen.ToolTips << action->toolTip();
                seen.Keys << action->shortcut();
                if (text == Choice)
                    choice = action;
            }
            return choice;
        });
        return seen;
    }
};

const QStringList SwatchMenuItems = {
    QStringLiteral("Als #RRGGBB kopieren"),  QStringLiteral("Als rgb() kopieren"),
    QStringLiteral("Als hsl() kopieren"),    QStringLiteral("Farbe einfügen"),
    QStringLiteral("Farbdialog öffnen…"),    QStringLiteral("Farbe vom Bildschirm"),
    QStringLiteral("Als Referenz nehmen"),   QStringLiteral("Referenz vergessen"),
    QStringLiteral("Mit Referenz tauschen"), QStringLiteral("Vergleich kopieren")};

} // namespace

TEST_F(ColorClipboardTest, PasteTakesTheFormsPeopleCopy) {
    const struct {
        const char* text;
        int rgb[3];
    } cases[] = {
        {"hsl(30, 100%, 50%)", {255, 128, 0}},
        {"red", {255, 0, 0}},
        {"rgba(10, 20, 30, 0.5)", {10, 20, 30}},
        {"#FF8000FF", {255, 128, 0}},
        {"10 20 30", {10, 20, 30}},
        {"#ABCDEF;", {0xAB, 0xCD, 0xEF}},
        {"rgb(1 2 3 / 50%)", {1, 2, 3}},
        {"hsl(0.5turn 100% 25%)", {0, 128, 128}},
    };
    for (const auto& c : cases) {
        Window->Fixed = false;
        Paste(c.text);
        const TPackedColor colour = PackColor(c.rgb[0], c.rgb[1], c.rgb[2]);
        EXPECT_EQ(Window->CurRGB, colour) << c.text;
        EXPECT_TRUE(Window->Fixed) << c.text;
        EXPECT_EQ(SwatchPixel(), colour) << c.text;
    }
}

// Text that names no colour changes nothing; a note beside the swatch says so and goes by itself,
// without taking the focus. A colour pasted next takes it away at once.
TEST_F(ColorClipboardTest, TextThatNamesNoColourIsToldBriefly) {
    Show(PackColor(18, 52, 86));
    Window->MuRGB[0]->Slider->setFocus();
    Settle();
    const QImage before = WindowOnScreen();
    const QRect swatch(Window->BxAkt->mapTo(Window.get(), QPoint()), Window->BxAkt->size());

    Paste("hsl(30, 100, 50)");
    Settle();
    EXPECT_EQ(Window->CurRGB, PackColor(18, 52, 86));
    EXPECT_EQ(QApplication::focusWidget(), Window->MuRGB[0]->Slider);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QLabel* note = Window->PasteNote;
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Kein Farbtext in der Zwischenablage"));
    // Beside the swatch, at its height, and drawn on the screen in the tooltip's colours.
    const QRect at = note->geometry();
    EXPECT_LE(std::abs(at.right() - swatch.left()), 8);
    EXPECT_TRUE(at.top() < swatch.bottom() && at.bottom() > swatch.top());
    const QImage shown = WindowOnScreen();
    const qreal ratio = Window->devicePixelRatioF();
    const QRect pixels(at.topLeft() * ratio, at.size() * ratio);
    EXPECT_NE(shown.copy(pixels), before.copy(pixels));
    const QPoint margin(pixels.left() + int(2 * ratio), pixels.center().y());
    EXPECT_EQ(QColor(shown.pixel(margin)), QToolTip::palette().color(QPalette::ToolTipBase));

    EXPECT_TRUE(QTest::qWaitFor([&] { return !note->isVisible(); }, 10000));
    Settle();
    EXPECT_EQ(WindowOnScreen().copy(pixels), before.copy(pixels));

    Paste("hello");
    ASSERT_TRUE(note->isVisible());
    Paste("#123456");
    EXPECT_FALSE(note->isVisible());
}

// The lines for people read as German numbers, with semicolons between the values; hex, RGB and
// HSL stay as CSS writes them. An alpha the paste ignored is said last, while the colour stays.
TEST_F(ColorClipboardTest, TheTooltipWritesGermanNumbersAndTheIgnoredAlpha) {
    Show(PackColor(255, 255, 255));
    Key(Qt::Key_R, Qt::ControlModifier); // white is the reference
    Paste("rgba(18, 52, 86, 0.5)");
    EXPECT_EQ(SwatchToolTip().toStdString(), "#123456\n"
                                             "RGB: 18, 52, 86\n"
                                             "ähnlich: midnightblue (ΔE 2000 11,77)\n"
                                             "HSL (0–240): 140, 157, 49\n"
                                             "HSL: 210°, 65 %, 20 %\n"
                                             "HSV: 210°; 79 %; 34 %\n"
                                             "L*a*b*: 21,0; 1,1; -24,1\n"
                                             "OKLCH: 31,9 %; 0,072; 251,2°\n"
                                             "Referenz: #FFFFFF\n"
                                             "ΔE 2000: 70,70\n"
                                             "ΔE OK: 0,685\n"
                                             "Kontrast: 12,72 : 1 (AA, AAA, AA groß, AAA groß)\n"
                                             "Alpha beim Einfügen ignoriert (50 %)");

    Paste("#123456FF");
    EXPECT_FALSE(SwatchToolTip().contains(QStringLiteral("Alpha")));
    Paste("#12345680");
    EXPECT_TRUE(SwatchToolTip().endsWith(QStringLiteral("\nAlpha beim Einfügen ignoriert (50 %)")));
    Show(PackColor(1, 2, 3));
    EXPECT_FALSE(SwatchToolTip().contains(QStringLiteral("Alpha")));
}

// Typed or pasted, the colour's nearest CSS name is in the tooltip and told to a screen reader;
// the comparison Ctrl+Alt+C copies stays without it.
TEST_F(ColorClipboardTest, TheSwatchNamesTheNearestCssColour) {
    const QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(Window->BxAkt);
    ASSERT_NE(swatch, nullptr);
    const auto nameLine = [this] { return SwatchToolTip().section(QLatin1Char('\n'), 2, 2); };

    Paste("cornflowerblue");
    EXPECT_EQ(nameLine().toStdString(), "Name: cornflowerblue");
    Key(Qt::Key_R, Qt::ControlModifier);
    const int typed[] = {106, 152, 232};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* field = Window->MuRGB[i]->Edit;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(typed[i]));
        Key(Qt::Key_Tab);
    }
    ASSERT_EQ(Window->CurRGB, PackColor(106, 152, 232));
    const QString similar = QStringLiteral("ähnlich: cornflowerblue (ΔE 2000 1,08)");
    EXPECT_EQ(nameLine().toStdString(), similar.toStdString());
    EXPECT_TRUE(
        swatch->text(QAccessible::Description).contains(QStringLiteral("\n") + similar + "\n"))
        << swatch->text(QAccessible::Description).toStdString();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "#6A98E8 #6495ED ΔE00 1.08");

    Paste("magenta");
    EXPECT_EQ(nameLine().toStdString(), "Name: fuchsia / magenta");
    EXPECT_TRUE(swatch->text(QAccessible::Description)
                    .contains(QStringLiteral("\nName: fuchsia / magenta\n")));
    Paste("#7F8081");
    EXPECT_EQ(nameLine().toStdString(), "ähnlich: gray (ΔE 2000 0,71)");
}

// Shift+F10 opens the menu of what has the keyboard focus, as the Menu key does on X11: the
// swatch's at the swatch, a number field's own in the field.
TEST_F(ColorClipboardTest, ShiftF10OpensTheMenuOfTheFocus) {
    Window->BxAkt->setFocus();
    const TMenuSeen swatch = Menu([this] { Key(Qt::Key_F10, Qt::ShiftModifier); });
    EXPECT_EQ(swatch.Items, SwatchMenuItems);
    const QRect swatchOnScreen(Window->BxAkt->mapToGlobal(QPoint()), Window->BxAkt->size());
    EXPECT_TRUE(swatch.Geometry.intersects(swatchOnScreen));

    QLineEdit* field = Window->MuRGB[1]->Edit;
    field->setFocus();
    const TMenuSeen inField = Menu([this] { Key(Qt::Key_F10, Qt::ShiftModifier); });
    EXPECT_FALSE(inField.Items.isEmpty());
    EXPECT_FALSE(inField.Items.contains(QStringLiteral("Farbe einfügen")));
    EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(ColorClipboardTest, TheSwatchMenuCopiesPastesAndOpensTheDialog) {
    Show(PackColor(18, 52, 86));
    const struct {
        const char* item;
        const char* copied;
    } copies[] = {{"Als #RRGGBB kopieren", "#123456"},
                  {"Als rgb() kopieren", "rgb(18, 52, 86)"},
                  {"Als hsl() kopieren", "hsl(210, 65.4%, 20.4%)"}};
    for (const auto& c : copies) {
        QGuiApplication::clipboard()->clear();
        Menu([this] { RightClickSwatch(); }, QString::fromUtf8(c.item));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied)) << c.item;
    }

    // Pasting is offered only for text that names a colour; the reference's items need one.
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    const QStringList enabled =
        SwatchMenuItems.mid(0, 3) + QStringList{SwatchMenuItems[4], SwatchMenuItems[6]};
    EXPECT_EQ(Menu([this] { RightClickSwatch(); }).Enabled, enabled);
    QGuiApplication::clipboard()->setText(QStringLiteral("hsl(30, 100%, 50%)"));
    Window->Fixed = false;
    const TMenuSeen pasted = Menu([this] { RightClickSwatch(); }, QStringLiteral("Farbe einfügen"));
    EXPECT_TRUE(pasted.Enabled.contains(QStringLiteral("Farbe einfügen")));
    EXPECT_EQ(Window->CurRGB, PackColor(255, 128, 0));
    EXPECT_TRUE(Window->Fixed);
    EXPECT_EQ(SwatchPixel(), PackColor(255, 128, 0));

    bool dialog = false;
    const auto answer = WhenModalOpens([&](QWidget* modal) {
        dialog = qobject_cast<QColorDialog*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    Menu([this] { RightClickSwatch(); }, QStringLiteral("Farbdialog öffnen…"));
    EXPECT_TRUE(dialog);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Without a window system that lets a program read the screen (here: none at all), the screen's
// colour is offered greyed out and says why; F4 says so beside the swatch and changes nothing.
TEST_F(ColorClipboardTest, WithoutAScreenPickerTheScreenColourSaysWhyNot) {
    Show(PackColor(18, 52, 86));
    const QString item = QStringLiteral("Farbe vom Bildschirm");
    const TMenuSeen seen = Menu([this] { RightClickSwatch(); });
    const int at = int(seen.Items.indexOf(item));
    ASSERT_GE(at, 0);
    EXPECT_FALSE(seen.Enabled.contains(item));
    EXPECT_EQ(seen.Keys.value(at), QKeySequence(Qt::Key_F4));
    EXPECT_TRUE(seen.ToolTipsShown);
    EXPECT_EQ(seen.ToolTips.value(at), QStringLiteral("Kein Farbwähler des Desktops verfügbar"));

    const bool fixed = Window->Fixed;
    Key(Qt::Key_F4);
    Settle();
    const QLabel* note = nullptr;
    for (const QLabel* label : Window->findChildren<QLabel*>())
        if (label->isVisible() &&
            label->text() == QStringLiteral("Kein Farbwähler des Desktops verfügbar"))
            note = label;
    EXPECT_NE(note, nullptr);
    EXPECT_EQ(Window->CurRGB, PackColor(18, 52, 86));
    EXPECT_EQ(Window->Fixed, fixed);
}
