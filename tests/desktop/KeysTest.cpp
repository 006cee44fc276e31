// The keys: keypad plus and minus zoom the main view and F1 shows the help box whatever has the
// focus; the arrow keys move the focused slider.
#include "DesktopFixture.h"
#include "ScreenText.h"

namespace {

// How far the main section reaches left of the centre, a few rows below it (clear of the dot):
// up to the first white pixel.
int SectionReach(const QImage& Screen, const TWindowMap& Map) {
    const QPoint centre = Map.MainCentre() + QPoint(0, 4);
    int reach = 4;
    while (reach < Map.Box().width() &&
           !Near(Screen.pixel(centre - QPoint(reach, 0)), qRgb(255, 255, 255), 5))
        ++reach;
    return reach;
}

} // namespace

using DesktopKeys = DesktopTest;

TEST_F(DesktopKeys, KeypadPlusAndMinusZoomTheMainView) {
    const TWindowMap map = Map();
    ASSERT_GT(map.Scene.Zoom, 1.04 * 1.04) << "no room to zoom out twice";
    const int start = SectionReach(SettledShot(), map);

    Key(QStringLiteral("KP_Subtract"));
    Key(QStringLiteral("KP_Subtract"));
    // The section shrinks with the zoom, by 1.04 a step.
    const int smaller = int(start / (1.04 * 1.04));
    QImage screen;
    EXPECT_TRUE(WaitFor(
        [&](const QImage& s) { return std::abs(SectionReach(s, map) - smaller) <= 2; }, screen))
        << "reach " << start << " became " << SectionReach(screen, map) << ", not about "
        << smaller;

    Key(QStringLiteral("KP_Add"));
    const int larger = int(smaller * 1.04);
    EXPECT_TRUE(WaitFor(
        [&](const QImage& s) { return std::abs(SectionReach(s, map) - larger) <= 2; }, screen))
        << "reach " << smaller << " became " << SectionReach(screen, map) << ", not about "
        << larger;
}

TEST_F(DesktopKeys, F1ShowsTheGermanHelpAndReturnClosesIt) {
    if (const QString missing = MissingOcr(); !missing.isEmpty())
        GTEST_SKIP() << "not installed: " << missing.toStdString();
    Key(QStringLiteral("F1"));
    QString box;
    ASSERT_TRUE(WaitUntil([&] {
        box = ActiveWindow();
        return !box.isEmpty() && box != Window;
    })) << "no help box came to the front";

    const QImage screen = SettledShot();
    const QRect rect = WindowRect(box);
    // The first line of the text; tesseract's English reads no umlauts.
    const QString text = ReadText(screen, rect.adjusted(0, 0, 0, 40 - rect.height()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Den RGB-Farbw"))) << text.toStdString();
    // The button row at the bottom; tesseract takes the button's icon for a sign or two.
    const QString buttons =
        ReadText(screen, rect.adjusted(0, rect.height() - 40, 0, 0), TTextLayout::Line);
    EXPECT_TRUE(buttons.contains(QStringLiteral("OK"), Qt::CaseInsensitive))
        << buttons.toStdString();

    Key(QStringLiteral("Return"));
    EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == Window; }))
        << "the help box is still open";
}

TEST_F(DesktopKeys, ArrowKeysMoveTheFocusedSliderByOne) {
    const TWindowMap map = Map();
    // A click on the track gives "Dreh" the focus (and may move it by a page).
    const QRect track = map.Slider(TSliderEditId::Dreh);
    Click(QPoint(track.center().x(), track.top() + track.height() / 5));
    const std::optional<int> start = Number(SettledShot(), map, TSliderEditId::Dreh);
    ASSERT_TRUE(start);
    // The largest value stands at the top; Left goes the way of Up, Right the way of Down.
    const struct {
        const char* Key;
        int Value;
    } steps[] = {{"Up", *start + 1}, {"Left", *start + 2}, {"Down", *start + 1}, {"Right", *start}};
    for (const auto& step : steps) {
        Key(QString::fromLatin1(step.Key));
        QImage screen;
        EXPECT_TRUE(WaitForNumber(map, TSliderEditId::Dreh, step.Value, screen))
            << step.Key << ": Dreh shows "
            << Number(screen, map, TSliderEditId::Dreh).value_or(-999) << ", not " << step.Value;
    }
}
