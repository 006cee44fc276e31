// The number field of a slider-edit: a typed number moves the slider and the picture, a
// double-click returns to the default.
#include "DesktopFixture.h"

using DesktopNumberField = DesktopTest;

TEST_F(DesktopNumberField, TypedNumberMovesSliderAndPictureAndDoubleClickResets) {
    const TWindowMap map = Map();
    const QImage before = SettledShot();
    const QRect field = map.Field(TSliderEditId::Kipp);
    Click(field.center());
    // Selects the old number, so that the typed digits replace it instead of joining it.
    Key(QStringLiteral("ctrl+a"));
    Type(QStringLiteral("45"));
    QImage screen;
    EXPECT_TRUE(WaitFor(
        [&](const QImage& s) {
            // No Return is sent, so the number must take effect as typed. A passing 4 after the
            // first digit only keeps the wait going; field, slider and picture must all have
            // changed in the same screenshot.
            return Number(s, map, TSliderEditId::Kipp) == 45 &&
                   !SameRegion(before, s, map.Slider(TSliderEditId::Kipp)) &&
                   !ShowsMainView(s, map);
        },
        screen))
        << "Kipp shows " << Number(screen, map, TSliderEditId::Kipp).value_or(-999);

    DoubleClick(field.center());
    EXPECT_TRUE(WaitFor(
        [&](const QImage& s) {
            // The slider must match its pixels from before the typing, not just the number.
            return Number(s, map, TSliderEditId::Kipp) == 0 &&
                   SameRegion(before, s, map.Slider(TSliderEditId::Kipp));
        },
        screen))
        << "Kipp shows " << Number(screen, map, TSliderEditId::Kipp).value_or(-999)
        << " after the double-click";
}
