#include "WindowFixture.h"

#include "platform/TrackBar.h"
#include "render/CubeIcon.h"
#include "ui/ColorText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>

namespace {

using DesktopTest = WindowTest;

} // namespace

TEST_F(DesktopTest, CtrlCCopiesTheColourOrTheEditsSelection) {
    Window->CurRGB = PackColor(18, 52, 86);
    Window->CurHSL = RGBToHSLColor(Window->CurRGB);
    Window->ShowColor();
    EXPECT_EQ(Window->BxAkt->toolTip(), SwatchToolTip(PackColor(18, 52, 86), Window->CurHSL));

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

TEST_F(DesktopTest, ControlsHaveGermanNamesAndTabDownTheColumn) {
    const char* captions[] = {"Rot",  "Grün", "Blau", "Farb", "Sätti", "Helli",
                              "Kipp", "Dreh", "Rota", "x-S",  "y-S",   "z-S"};
    const TMultEdits* groups[] = {&Window->MuRGB, &Window->MuHSL, &Window->MuCub, &Window->MuSch};
    QList<QWidget*> expectedOrder;
    for (int g = 0; g < 4; ++g) {
        if (g == 2)
            expectedOrder << Window->ChGitt << Window->ChAnim;
        for (int i = 0; i < 3; ++i) {
            const TMultEdit& e = *(*groups[g])[i];
            EXPECT_EQ(e.Slider->accessibleName(), QString::fromUtf8(captions[3 * g + i]));
            EXPECT_EQ(e.Edit->accessibleName(), QString::fromUtf8(captions[3 * g + i]));
            expectedOrder << e.Slider << e.Edit;
        }
    }
    EXPECT_EQ(Window->ChGitt->accessibleName(), QStringLiteral("Gitter"));
    EXPECT_EQ(Window->ChAnim->accessibleName(), QStringLiteral("Animation"));
    EXPECT_FALSE(Window->BxAkt->accessibleName().isEmpty());

    QWidget* w = expectedOrder.first();
    for (int i = 1; i < expectedOrder.size(); ++i) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, expectedOrder[i]) << "tab stop " << i;
    }
}

TEST(CubeIcon, TrueColoursOnATransparentBackground) {
    const QImage icon = RenderCubeIcon(64);
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255);
    int opaque = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            opaque += qAlpha(icon.pixel(x, y)) == 255;
    EXPECT_GT(opaque, 64 * 64 / 3);
    EXPECT_LT(opaque, 64 * 64);
}
