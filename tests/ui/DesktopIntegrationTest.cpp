#include "WindowFixture.h"

#include "platform/TrackBar.h"
#include "render/CubeIcon.h"
#include "ui/ColorText.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

using DesktopTest = WindowTest;

} // namespace

// The swatch's tooltip and its description for screen readers are made when asked for, from the
// colour the swatch shows.
TEST_F(DesktopTest, TheSwatchDescribesItsColourWhenAsked) {
    Window->CurRGB = PackColor(18, 52, 86);
    Window->CurHSL = RGBToHSLColor(Window->CurRGB);
    Window->ShowColor();
    const QString expected = SwatchToolTip(PackColor(18, 52, 86), Window->CurHSL);
    const QPoint at(5, 5);
    QHelpEvent help(QEvent::ToolTip, at, Window->BxAkt->mapToGlobal(at));
    QApplication::sendEvent(Window->BxAkt, &help);
    EXPECT_EQ(QToolTip::text(), expected);
    QToolTip::hideText();
    const QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(Window->BxAkt);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->text(QAccessible::Description), expected);
    EXPECT_EQ(swatch->text(QAccessible::Name), QStringLiteral("Aktuelle Farbe"));
}

TEST_F(DesktopTest, CtrlCCopiesTheColourOrTheEditsSelection) {
    Window->CurRGB = PackColor(18, 52, 86);
    Window->CurHSL = RGBToHSLColor(Window->CurRGB);
    Window->ShowColor();

    QGuiApplication::clipboard()->clear();
    Window->BuFoc->setFocus();
    QTest::keyClick(Window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#123456"));

    QLineEdit* edit = Window->MuRGB[0]->Edit;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(Window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), edit->text());
}

TEST_F(DesktopTest, ControlsHaveGermanNames) {
    const char* captions[] = {"Rot",  "Grün", "Blau", "Farb", "Sätti", "Helli",
                              "Kipp", "Dreh", "Rota", "x-S",  "y-S",   "z-S"};
    // Same order as the captions, three to a group: g = 2, i = 1 gives index 7, "Dreh".
    const TMultEdits* groups[] = {&Window->MuRGB, &Window->MuHSL, &Window->MuCub, &Window->MuSch};
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 3; ++i) {
            const TMultEdit& e = *(*groups[g])[i];
            EXPECT_EQ(e.Slider->accessibleName(), QString::fromUtf8(captions[3 * g + i]));
            EXPECT_EQ(e.Edit->accessibleName(), QString::fromUtf8(captions[3 * g + i]));
        }
    EXPECT_EQ(Window->ChGitt->accessibleName(), QStringLiteral("Gitter"));
    EXPECT_EQ(Window->ChAnim->accessibleName(), QStringLiteral("Animation"));
    EXPECT_FALSE(Window->BxAkt->accessibleName().isEmpty());
}

// The activated window focuses "Gitter", so the wheel over the picture moves "z-S". Tab walks each
// column in turn: the check boxes, then the colour panels with the swatch between them, the angle
// and section panels, each slider-edit's slider before its number; the big-slider arrangement has
// the colour panels in the first column.
TEST_F(DesktopTest, FocusStartsOnTheGridAndTabWalksTheColumns) {
    EXPECT_EQ(QApplication::focusWidget(), Window->ChGitt);
    const auto edits = [](const TMultEdits& group) {
        QList<QWidget*> widgets;
        for (const auto& e : group)
            widgets << e->Slider << e->Edit;
        return widgets;
    };
    const QList<QWidget*> boxes{Window->ChGitt, Window->ChAnim};
    const QList<QWidget*> colours =
        edits(Window->MuRGB) + QList<QWidget*>{Window->BxAkt} + edits(Window->MuHSL);
    const QList<QWidget*> rest = edits(Window->MuCub) + edits(Window->MuSch);
    // Only the first two blocks change places between the arrangements.
    const QList<QWidget*> orders[] = {boxes + colours + rest, colours + boxes + rest};
    for (const QList<QWidget*>& order : orders) {
        // The first stop gets the focus directly; 26 Tabs then reach the other 26 stops.
        order.first()->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(Window->windowHandle(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), order[i])
                << "tab stop " << i << " of arrangement " << Window->BigSliders;
        }
        // Switches to the big sliders for the second order, and back after it.
        QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
    }
}

TEST(CubeIcon, TrueColoursOnATransparentBackground) {
    const QImage icon = RenderCubeIcon(64);
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255);
    // Seen from above the green face: the red face on top, the green one in front.
    const QRgb top = icon.pixel(32, 20), front = icon.pixel(20, 32);
    EXPECT_EQ(qRed(top), 255);
    EXPECT_LT(qBlue(top), 255);
    EXPECT_EQ(qGreen(front), 255);
    EXPECT_LT(qRed(front), 255);
    EXPECT_LT(qBlue(front), 255);
    // Counts fully opaque pixels only, so blended edges do not add to it. More than 1365 of the
    // 4096 must be covered, but not all.
    int opaque = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            opaque += qAlpha(icon.pixel(x, y)) == 255;
    EXPECT_GT(opaque, 64 * 64 / 3);
    EXPECT_LT(opaque, 64 * 64);
}
