// Zoom and speed without a keypad, the wheel of touchpads, the pinch, the clipboard and the swatch
// from the keyboard: all delivered to the window as the desktop delivers them.
#include "WindowFixture.h"

#include "interaction/Animation.h"

#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <qpa/qwindowsysteminterface.h>
#include <vector>

namespace {

// Feeds made-up keys, wheel turns, gestures and clipboard texts to the fixture's window and checks
// the zoom, sliders, colour and picture that result. The fixture's helpers send each input through
// the window-system layer, so it passes the same event filter, focus and shortcut routing as real
// input. The wheel and pinch helpers also flush the queue, so a check may follow at once. Wheel
// tests set the time stamps themselves, because turns too small for a step add up only within a
// short time. Zoom checks start from MiddleZoom, which leaves room for a step either way.
QRgb ToRgb(TPackedColor C) {
    return qRgb(ColorByte(C, 0), ColorByte(C, 1), ColorByte(C, 2));
}

class ShortcutsTest : public WindowTest {
  protected:
    void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = {}) {
        // The target is the QWindow, since TFoCube::eventFilter takes keys only from an object
        // whose isWindowType() is true; sent straight to a child widget, the zoom keys would go
        // unnoticed.
        QTest::keyClick(Window->windowHandle(), K, Modifiers);
    }
    QPointF CentreOf(const QWidget* W) const {
        return QPointF(W->mapTo(Window.get(), W->rect().center()));
    }
    // Pixels and Angle are separate because a touchpad may report only the former. Ms is the
    // event's own time stamp, so a test can stage a pause without waiting.
    void Wheel(const QWidget* Over, QPoint Pixels, QPoint Angle, ulong Ms,
               Qt::KeyboardModifiers Modifiers = {}) {
        const QPointF at = CentreOf(Over);
        QWindowSystemInterface::handleWheelEvent(Window->windowHandle(), Ms, at,
                                                 Window->mapToGlobal(at), Pixels, Angle, Modifiers);
        // Window-system events are queued by default; without the flush the next check would still
        // see the old values.
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // Angle deltas count 120 to a notch, so 60 is half a notch.
    void Wheel(int Delta, ulong Ms, Qt::KeyboardModifiers Modifiers = {}) {
        Wheel(Window->BxBig, QPoint(), QPoint(0, Delta), Ms, Modifiers);
    }
    // For ZoomNativeGesture, Value is the change in scale: 0.02 means 2 % larger.
    void Pinch(Qt::NativeGestureType Type, double Value) {
        const QPointF at = CentreOf(Window->BxBig);
        QWindowSystemInterface::handleGestureEventWithRealValue(
            Window->windowHandle(), ++PinchTime, QPointingDevice::primaryPointingDevice(), Type,
            Value, at, Window->mapToGlobal(at));
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    int ZStep() const { return Window->MuSch[2]->Value(); }
    // Starts from a zoom that can go both ways.
    double MiddleZoom() {
        // Halfway between the limits 1 and ZoomBound(): a bound of 3 gives 2, from where one step
        // leads to 2.08 or about 1.92.
        Window->SetZoom(true, (1 + Window->ZoomBound()) / 2);
        return Window->Zoom;
    }

    ulong PinchTime = 0;
};

} // namespace

TEST_F(ShortcutsTest, PlusAndMinusWithoutAKeypad) {
    enum Effect { In, Out, None };
    // Ctrl+Shift+Plus stands for layouts where plus is the shifted = key. The rows without
    // modifiers make sure that typing these characters never zooms.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Effect effect;
    } cases[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, In},
        {Qt::Key_Minus, Qt::KeypadModifier, Out},
        {Qt::Key_Plus, Qt::ControlModifier, In},
        {Qt::Key_Equal, Qt::ControlModifier, In},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, In},
        {Qt::Key_Minus, Qt::ControlModifier, Out},
        {Qt::Key_Plus, Qt::NoModifier, None},
        {Qt::Key_Minus, Qt::NoModifier, None},
        {Qt::Key_Equal, Qt::NoModifier, None},
    };
    for (const auto& c : cases) {
        // Set anew for each row, so that steps don't pile up until a limit swallows one.
        const double zoom = MiddleZoom();
        Key(c.key, c.modifiers);
        const double expected = c.effect == In    ? std::min(zoom * 1.04, Window->ZoomBound())
                                : c.effect == Out ? std::max(zoom / 1.04, 1.0)
                                                  : zoom;
        EXPECT_DOUBLE_EQ(Window->Zoom, expected) << c.key << " with " << c.modifiers;
    }

    // While the animation runs they double and halve its speed instead.
    const double zoom = MiddleZoom();
    std::vector<double> speeds;
    // The running animation reads this clock, so keys pressed here arrive in the middle of a run.
    // Once speeds has entries, later calls only return the time.
    Window->AnimClock = [&] {
        if (speeds.empty()) {
            Key(Qt::Key_Equal, Qt::ControlModifier);
            speeds.push_back(Window->AnimSpeed);
            Key(Qt::Key_Minus, Qt::ControlModifier);
            Key(Qt::Key_Minus, Qt::ControlModifier);
            speeds.push_back(Window->AnimSpeed);
            // Unticked from the event loop, as a click would do it, and not while the animation is
            // still waiting for its clock.
            QTimer::singleShot(0, Window.get(), [this] { Window->ChAnim->setChecked(false); });
        }
        return MonotonicSeconds();
    };
    Window->ChAnim->setChecked(true);
    // Ticking the box only posts the start of the animation; processing events here is what sets
    // it going.
    while (Window->ChAnim->isChecked())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // From speed 1, one plus gives 2; two minuses then give 1 and 0.5.
    EXPECT_EQ(speeds, (std::vector<double>{2, 0.5}));
    EXPECT_EQ(Window->Zoom, zoom);
}

TEST_F(ShortcutsTest, SmallWheelTurnsAddUpToNotchesPerTarget) {
    const int z = ZStep();
    Wheel(60, 1000);
    EXPECT_EQ(ZStep(), z) << "half a notch moves nothing";
    Wheel(60, 1100);
    EXPECT_EQ(ZStep(), z + 15);
    // 15 + 15 + 90 = 120, one whole notch.
    Wheel(15, 1110);
    Wheel(15, 1120);
    Wheel(90, 1130);
    EXPECT_EQ(ZStep(), z + 30) << "a touchpad's small deltas";
    Wheel(Window->BxBig, QPoint(0, -120), QPoint(), 1140);
    EXPECT_EQ(ZStep(), z + 15) << "pixels where no angle comes";

    // What is left over is dropped when the target changes or after a pause.
    TMultEdit& red = *Window->MuRGB[0];
    const int redValue = red.Value();
    // Leaves 90 over, 30 short of a notch. If it survived the change of focus, the next 60 would
    // make 150 and move a slider.
    Wheel(90, 1200);
    red.Slider->setFocus();
    Wheel(60, 1210);
    EXPECT_EQ(red.Value(), redValue);
    // 790 ms after the last turn: the 60 left from then must be gone, or 60 + 90 would move red.
    Wheel(90, 2000);
    EXPECT_EQ(red.Value(), redValue);
    EXPECT_EQ(ZStep(), z + 15);

    // With Ctrl the wheel zooms and never moves a slider.
    const double zoom = MiddleZoom();
    Wheel(120, 3000, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Window->Zoom, std::min(zoom * 1.04, Window->ZoomBound()));
    // Two notches down after one up end a step below the start: 2.08 goes to 2, then to about
    // 1.92.
    Wheel(-240, 3010, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Window->Zoom, std::max(zoom / 1.04, 1.0));
    EXPECT_EQ(red.Value(), redValue);
    EXPECT_EQ(ZStep(), z + 15);
}

// Qt 6.4's Wayland backend sends the keypad's plus and minus without the keypad flag, with the
// keypad's native keys (KP_Add 0xffab, KP_Subtract 0xffad); they zoom all the same. The main
// keyboard's plus (0x2b) does not.
TEST_F(ShortcutsTest, KeypadKeysWithoutTheKeypadFlagZoom) {
    // QTest::keyClick can't carry a native key code, so press and release are sent by hand.
    const auto press = [this](Qt::Key Key, quint32 NativeKey, const QString& Text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleExtendedKeyEvent(Window->windowHandle(), type, Key,
                                                           Qt::NoModifier, 0, NativeKey, 0, Text);
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    const double zoom = MiddleZoom();
    press(Qt::Key_Plus, 0xffab, QStringLiteral("+"));
    EXPECT_DOUBLE_EQ(Window->Zoom, std::min(zoom * 1.04, Window->ZoomBound()));
    press(Qt::Key_Minus, 0xffad, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(Window->Zoom, zoom);
    // Same Qt key and text as the first press; only the native code differs, so that alone must
    // decide.
    press(Qt::Key_Plus, 0x2b, QStringLiteral("+"));
    EXPECT_DOUBLE_EQ(Window->Zoom, zoom);
}

TEST_F(ShortcutsTest, APinchZoomsAsTheKeypadDoes) {
    const double zoom = MiddleZoom();
    Pinch(Qt::BeginNativeGesture, 0);
    Pinch(Qt::ZoomNativeGesture, 0.02);
    EXPECT_EQ(Window->Zoom, zoom) << "2 % is no step yet";
    // 2 % and 3 % together pass the 4 % of one step but fall short of a second.
    Pinch(Qt::ZoomNativeGesture, 0.03);
    EXPECT_DOUBLE_EQ(Window->Zoom, std::min(zoom * 1.04, Window->ZoomBound()));
    Pinch(Qt::ZoomNativeGesture, -0.05);
    EXPECT_DOUBLE_EQ(Window->Zoom, zoom);
    Pinch(Qt::ZoomNativeGesture, -1); // a scale of zero leads nowhere
    EXPECT_DOUBLE_EQ(Window->Zoom, zoom);
    Pinch(Qt::EndNativeGesture, 0);
}

TEST_F(ShortcutsTest, PasteMakesTheColourCurrentAsTheSlidersWould) {
    // Short hex doubles each digit, so "a" becomes 0xAA. 10 % of 255 is 25.5 and gives 26; 30 % is
    // 76.5 and gives 77.
    const struct {
        const char* text;
        int rgb[3];
    } cases[] = {{"#123456", {0x12, 0x34, 0x56}},
                 {"#1a3", {0x11, 0xAA, 0x33}},
                 {"C0FFEE", {0xC0, 0xFF, 0xEE}},
                 {"rgb(10%, 20%, 30%)", {26, 51, 77}}, // halves up, as browsers round
                 {"200, 100, 50", {200, 100, 50}}};
    for (const auto& c : cases) {
        // Cleared each round, or the flag left by the previous paste would satisfy the check
        // below.
        Window->Fixed = false;
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
        Key(Qt::Key_V, Qt::ControlModifier);
        const TPackedColor colour = PackColor(c.rgb[0], c.rgb[1], c.rgb[2]);
        EXPECT_EQ(Window->CurRGB, colour) << c.text;
        EXPECT_EQ(Window->CurHSL, RGBToHSLColor(colour)) << c.text;
        EXPECT_TRUE(Window->Fixed) << c.text;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Window->MuRGB[i]->Value(), c.rgb[i]) << c.text;
        // The sections pass through the colour's point.
        const TVect p =
            MatVect(Window->ViewInverse, MakeVect(c.rgb[0] - 128, c.rgb[1] - 128, c.rgb[2] - 128));
        // p is the colour's offset from 128 taken through ViewInverse, for 200, 100, 50 the offset
        // (72, -28, -78); its component i belongs to section slider i.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Window->MuSch[i]->Value(), Window->PosToStep(p[i])) << c.text;
        const QRgb swatch = Window->BxAkt->grab().toImage().pixel(5, 5);
        EXPECT_EQ(PackColor(qRed(swatch), qGreen(swatch), qBlue(swatch)), colour) << c.text;
    }

    // Anything else changes nothing; inside a number field the field pastes as usual.
    const TPackedColor before = Window->CurRGB;
    // A deep copy, so that later drawing into Bmp can't alter the picture compared against.
    const QImage picture = Window->Bmp.copy();
    Window->Fixed = false;
    // "#12345" has neither three nor six digits, and 300 is beyond 255.
    for (const char* garbage : {"", "hello", "#12345", "rgb(300, 0, 0)"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(garbage));
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    // A valid colour this time: only the focus in the field keeps it from the window.
    QGuiApplication::clipboard()->setText(QStringLiteral("#123456"));
    QLineEdit* field = Window->MuRGB[1]->Edit;
    field->setFocus();
    field->selectAll();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("#123456"));
    EXPECT_EQ(Window->CurRGB, before);
    EXPECT_FALSE(Window->Fixed);
    EXPECT_EQ(Window->Bmp, picture);
}

TEST_F(ShortcutsTest, CtrlShiftCCopiesThePictureAsShown) {
    // Emptied first, so that a picture left from earlier can't pass for the copy.
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // QImage's comparison also takes in the pixel format, so the copy is converted before it.
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, BoxOnScreen());
}

// Tab reaches the swatch after the RGB panel; it shows the focus, Enter or Space opens the colour
// dialog, and the wheel still moves "z-S".
TEST_F(ShortcutsTest, TheSwatchFromTheKeyboard) {
    const QImage unfocused = Window->BxAkt->grab().toImage();
    Window->MuRGB[2]->Edit->setFocus();
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window->BxAkt);
    // The focus shows as a frame at the edge; inside it the swatch is the colour itself.
    const QImage focused = Window->BxAkt->grab().toImage();
    EXPECT_NE(focused, unfocused);
    const QRgb colour = ToRgb(Window->SwatchColor);
    int exact = 0, inner = 0;
    // Skips four pixels on every side, where the focus frame may be drawn; inner counts the pixels
    // looked at.
    for (int y = 4; y < focused.height() - 4; ++y)
        for (int x = 4; x < focused.width() - 4; ++x, ++inner)
            exact += focused.pixel(x, y) == colour;
    EXPECT_EQ(exact, inner) << "the inside is tinted";

    const int z = ZStep();
    Wheel(120, 5000);
    EXPECT_EQ(ZStep(), z + 15);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        bool opened = false;
        // Set up before the key is sent, since the dialog's exec() holds up Key until something
        // closes it. Rejecting it leaves the current colour as it was.
        const auto answer = WhenModalOpens([&](QWidget* modal) {
            opened = qobject_cast<QColorDialog*>(modal) != nullptr;
            static_cast<QDialog*>(modal)->reject();
        });
        Key(key);
        EXPECT_TRUE(opened) << key;
    }
}
