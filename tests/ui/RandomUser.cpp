/*
 * Plays a random user on a real window. Begin seeds the generators and starts three timers, and
 * End stops them. In between the owner calls Act, which draws one weighted action; the action
 * sends its events straight to widgets or windows and reports them through Sent, whose handler may
 * check the window after each. When the animation or a modal box runs an event loop of its own,
 * the timers carry on inside it: the driver acts, the stopper ends the animation and the watcher
 * answers popups and boxes. Uniform and Chance draw from one generator, so the order of the calls
 * decides what a seed does.
 */
#include "RandomUser.h"

#include "WindowSystemSize.h"

#include "geometry/Numbers.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/TrackBar.h"
#include "render/OverlayShapes.h"
#include "ui/HelpBox.h"
#include "ui/MultEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

namespace {

std::string Text(QPoint P) {
    return std::to_string(P.x()) + "," + std::to_string(P.y());
}

std::string KeyName(int K) {
    // Null for a number that is no named key; the number itself is reported then.
    const char* name = QMetaEnum::fromType<Qt::Key>().valueToKey(K);
    return name ? name : std::to_string(K);
}

// Counts visible boxes only, as a closed one may still exist as an object. ActInsideModal uses the
// count to limit how many it opens.
int OpenHelpBoxes() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
        return qobject_cast<THelpBox*>(w) && w->isVisible();
    }));
}

QPoint Centre(const TRect& R) {
    return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

} // namespace

TRandomUser::TRandomUser(EventHandler OnEvent) : OnEvent(std::move(OnEvent)) {
    // Zero-interval timers run on every pass of any event loop: the animation's, a modal box's
    // or the test's own. The stopper and the watcher never start a loop themselves, so they are
    // free to end any loop, also one that began inside an action of the driver; what the
    // watcher does inside a box is posted for the same reason.
    for (QTimer* timer : {&Stopper, &Driver, &Watcher})
        timer->setInterval(0);
    // The lambdas hold this, so the object must stay at its address as long as the timers can
    // fire.
    QObject::connect(&Stopper, &QTimer::timeout, [this] { StopAnimationInTime(); });
    // Acts only during the animation. At other times the owner calls Act itself, and the driver
    // would add actions in the middle of its round.
    QObject::connect(&Driver, &QTimer::timeout, [this] {
        if (Animating())
            Act();
    });
    QObject::connect(&Watcher, &QTimer::timeout, [this] { AnswerModal(); });
}

void TRandomUser::Begin(TFoCube* W, uint64_t Seed) {
    Window = W;
    Rng.seed(Seed);
    // The window draws random numbers of its own; without this seed the same run could not be
    // repeated.
    Window->Rng.seed(Seed);
    TurnsLeft = 0;
    // Forgets the box of an earlier run, since a new one could lie at the same address and be
    // taken for it.
    SeenModal = nullptr;
    for (QTimer* timer : {&Stopper, &Driver, &Watcher})
        timer->start();
}

void TRandomUser::End() {
    for (QTimer* timer : {&Stopper, &Driver, &Watcher})
        timer->stop();
    // From here on Animating() is false, but the actions use Window unchecked, so Act must not be
    // called before the next Begin.
    Window = nullptr;
}

// Both ends can be drawn, and Lo must not exceed Hi. The distribution is made anew for each call,
// so nothing but Rng carries over between draws.
int TRandomUser::Uniform(int Lo, int Hi) {
    return std::uniform_int_distribution<int>(Lo, Hi)(Rng);
}

bool TRandomUser::Chance(double P) {
    return std::bernoulli_distribution(P)(Rng);
}

// The check box is taken as the state of the animation. The null test covers calls outside Begin
// and End.
bool TRandomUser::Animating() const {
    return Window && Window->ChAnim->isChecked();
}

// Draws anew at each call, so two calls in one action usually give different edits.
TMultEdit& TRandomUser::AnyMultEdit() {
    TMultEdits* const groups[] = {&Window->MuRGB, &Window->MuHSL, &Window->MuSch, &Window->MuCub};
    return *(*Pick(groups))[Uniform(0, 2)];
}

// Mostly over the drawing box and its edges; now and then far outside, as a drag may go.
QPoint TRandomUser::BoxPoint() {
    if (Chance(0.03))
        return QPoint(Uniform(-30000, 30000), Uniform(-30000, 30000));
    // The margin is 20 pixels on each side: a box 300 wide gives x from -20 to 320.
    return QPoint(Uniform(-20, Window->BxBig->width() + 20),
                  Uniform(-20, Window->BxBig->height() + 20));
}

// The apex, a section marker or any point.
QPoint TRandomUser::GripPoint() {
    const TOverlays overlays = OverlaysOf(*Window);
    // 0 is the apex, 1 to 6 are the markers Ticks[0] to Ticks[5], and 7 is any point.
    const int grip = Uniform(0, 7);
    if (grip == 0)
        return QPoint(overlays.Apex.Centre.X, overlays.Apex.Centre.Y);
    if (grip <= 6)
        return Centre(overlays.Ticks[grip - 1].HitArea);
    return BoxPoint();
}

QColor TRandomUser::RandomColour() {
    return QColor(Uniform(0, 255), Uniform(0, 255), Uniform(0, 255));
}

QString TRandomUser::RandomText() {
    // The limits of a 32-bit integer and the numbers just beyond them, doubled signs, blanks,
    // other notations and digits of other scripts: texts that a parser of whole numbers may read
    // in different ways.
    static const char* const odd[] = {
        "2147483647", "-2147483648", "2147483648", "-2147483649", "+12", " 12",   "12 ", "--1",
        "0x1F",       "1e3",         "١٢",         "１２",        "−5",  "12 34", "-0",  "00000"};
    static const char* const pieces[] = {"0", "5", "9", "-", "+", " ", "a", "Z",
                                         "e", ".", ",", "ä", "€", "٣", "😀"};
    switch (Uniform(0, 3)) {
    case 0:
        return QString::number(Uniform(-300, 300));
    case 1: {
        // Eleven digits or more: beyond a 32-bit integer, whose largest value has ten, unless the
        // text starts with zeros.
        QString digits = Chance(0.3) ? QStringLiteral("-") : QString();
        // Now and then more than an edit holds.
        for (int n = Chance(0.02) ? 50000 : Uniform(11, 400); n > 0; --n)
            digits += QChar(u'0' + Uniform(0, 9));
        return digits;
    }
    case 2:
        return QString::fromUtf8(Pick(odd));
    default: {
        // Strings one to twelve pieces together. A piece may take two UTF-16 units, as the emoji
        // does, which is why Type walks by characters and not by units.
        QString text;
        for (int n = Uniform(1, 12); n > 0; --n)
            text += QString::fromUtf8(Pick(pieces));
        return text;
    }
    }
}

// Can be entered again while an action is still running, as the driver calls it from nested event
// loops. It therefore keeps its draw in locals and returns right after the action.
void TRandomUser::Act() {
    using Action = void (TRandomUser::*)();
    static constexpr struct {
        int Weight;
        Action Run;
    } actions[] = {
        {24, &TRandomUser::MouseMove},
        {8, &TRandomUser::MousePress},
        {5, &TRandomUser::Drag},
        {8, &TRandomUser::Wheel},
        {5, &TRandomUser::KeypadRun},
        {4, &TRandomUser::FunctionKey},
        {6, &TRandomUser::StepOrReferenceKey},
        {8, &TRandomUser::OtherKey},
        {3, &TRandomUser::DoubleClickEdit},
        {2, &TRandomUser::DoubleClickSwatch},
        {8, &TRandomUser::Type},
        {2, &TRandomUser::ClickGitter},
        {3, &TRandomUser::ClickAnimation},
        {4, &TRandomUser::ClickColumn},
        {4, &TRandomUser::ClickSlider},
        {5, &TRandomUser::Resize},
        {2, &TRandomUser::ChangeWindowState},
        {1, &TRandomUser::CloseWindow},
    };
    int total = 0;
    for (const auto& action : actions)
        total += action.Weight;
    // The weights add up to 102, so r is 0 to 101. With r = 30 the first entry takes off 24, and
    // the 6 left is below 8: MousePress runs.
    int r = Uniform(0, total - 1);
    for (const auto& action : actions) {
        if (r < action.Weight) {
            (this->*action.Run)();
            return;
        }
        r -= action.Weight;
    }
}

void TRandomUser::MoveTo(QPoint P, Qt::MouseButtons Held) {
    QMouseEvent e(QEvent::MouseMove, P, Window->BxBig->mapToGlobal(P), Qt::NoButton, Held, {});
    // Sent to the box directly, so points far outside it arrive too, as they do for a widget that
    // holds the mouse during a drag.
    QApplication::sendEvent(Window->BxBig, &e);
    Sent("move to " + Text(P) + " holding " + std::to_string(Held.toInt()));
}

// Keys go to a window, as the window system's do, and without a pass of the event loop in
// between: a run of keys comes between two turns of the animation. (QTest can also only send
// keys that it can spell.)
void TRandomUser::Key(QWindow* Target, Qt::Key K, Qt::KeyboardModifiers Modifiers) {
    // From 0x20 to 0x7E the key codes are the ASCII codes, so Key_Plus carries the text "+"; F1
    // lies outside and carries none.
    const QString text = K >= 0x20 && K < 0x7F ? QString(QChar(K)) : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, K, Modifiers, text);
        QApplication::sendEvent(Target, &e);
    }
    Sent("key " + KeyName(K) + " with " + std::to_string(Modifiers.toInt()));
}

void TRandomUser::MouseMove() {
    // Buttons are held here without a press before, so the box also sees moves that belong to no
    // drag it knows of. No button is listed twice to come up more often.
    static const Qt::MouseButtons held[] = {Qt::NoButton,     Qt::NoButton,
                                            Qt::LeftButton,   Qt::RightButton,
                                            Qt::MiddleButton, Qt::LeftButton | Qt::RightButton};
    MoveTo(BoxPoint(), Pick(held));
}

void TRandomUser::MousePress() {
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                              Qt::MiddleButton};
    const Qt::MouseButton button = Pick(buttons);
    const QPoint p = BoxPoint();
    QTest::mousePress(Window->BxBig, button, {}, p);
    // Reported between press and release, so that the checks also see the state with the button
    // down.
    Sent("press " + std::to_string(button) + " at " + Text(p));
    QTest::mouseRelease(Window->BxBig, button, {}, p);
    Sent("release");
}

void TRandomUser::Drag() {
    QPoint p = GripPoint();
    // The pointer arrives before the button goes down, as with a real mouse, so whatever the box
    // does on hovering has happened by then.
    MoveTo(p, Qt::NoButton);
    QTest::mousePress(Window->BxBig, Qt::LeftButton, {}, p);
    Sent("press to drag at " + Text(p));
    for (int n = Uniform(1, 8); n > 0; --n) {
        // The steps add up: eight of 60 pixels can end 480 away from the grip in each direction.
        p += QPoint(Uniform(-60, 60), Uniform(-60, 60));
        MoveTo(p, Qt::LeftButton);
    }
    QTest::mouseRelease(Window->BxBig, Qt::LeftButton, {}, p);
    Sent("release the drag");
}

void TRandomUser::Wheel() {
    constexpr int lowest = std::numeric_limits<int>::min(),
                  highest = std::numeric_limits<int>::max();
    // Parts of a notch, values just beside one or several notches of 120, and one far above.
    static const int odd[] = {1, -1, 7, 60, 119, -121, 121, 241, -359, 65535};
    // The lowest int has no positive counterpart, and highest - 119 is the smallest value that
    // overflows when one notch of 120 is added.
    static const int extremes[] = {lowest, highest, lowest + 1, highest - 119};
    int delta = 0;
    switch (Uniform(0, 3)) {
    case 0:
        delta = 120 * Uniform(-40, 40);
        break;
    case 1:
        delta = Pick(odd);
        break;
    case 2:
        delta = Pick(extremes);
        break;
    default:
        delta = Uniform(lowest, highest);
    }
    // The targets are drawn again below, so the wheel often turns over another widget than the
    // focused slider.
    if (Chance(0.4)) {
        AnyMultEdit().Slider->setFocus();
        Sent("focus a slider");
    }
    QWidget* const targets[] = {Window->BxBig, AnyMultEdit().Slider, AnyMultEdit().Edit,
                                Window->Panel, Window};
    QWidget* target = Pick(targets);
    // One wheel event in five may have a sideways part as well, as touchpads and tilting wheels
    // send.
    const QPoint horizontal(Chance(0.2) ? Uniform(-240, 240) : 0, 0);
    QWheelEvent e(QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), QPoint(),
                  horizontal + QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
    Sent("wheel " + std::to_string(delta));
}

// Long runs only while the animation runs, where a key press costs no frame.
void TRandomUser::KeypadRun() {
    static const int runs[] = {1, 1, 2, 3, 5, 10, 30, 100, 1100, 2100};
    // Drawn once, so a run goes in one direction and can reach the end of a range.
    const Qt::Key key = Chance(0.5) ? Qt::Key_Plus : Qt::Key_Minus;
    for (int n = Animating() ? Pick(runs) : Uniform(1, 30); n > 0; --n)
        Key(Window->windowHandle(), key, Qt::KeypadModifier);
}

void TRandomUser::FunctionKey() {
    Key(Window->windowHandle(), Chance(0.4) ? Qt::Key_F1 : Qt::Key_F2);
}

// Undo and redo, and the keys of the reference colour, in runs as a user tries them.
void TRandomUser::StepOrReferenceKey() {
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_R, Qt::ControlModifier},
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_R, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier}};
    const auto& [key, modifiers] = Pick(keys);
    for (int n = Uniform(1, 4); n > 0; --n)
        Key(Window->windowHandle(), key, modifiers);
}

// Any key the toolkit knows, with any modifiers.
void TRandomUser::OtherKey() {
    static const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    static const Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                     Qt::AltModifier, Qt::MetaModifier,
                                                     Qt::KeypadModifier};
    Qt::KeyboardModifiers held;
    for (const Qt::KeyboardModifier m : modifiers)
        if (Chance(0.15))
            held |= m;
    // Draws an index and not a key code, because the codes have wide gaps. Each of the five
    // modifiers is held with 15 percent, so about 44 percent of the keys come without any (0.85 to
    // the fifth power).
    Key(Window->windowHandle(), Qt::Key(keys.value(Uniform(0, keys.keyCount() - 1))), held);
}

void TRandomUser::DoubleClickEdit() {
    QTest::mouseDClick(AnyMultEdit().Edit, Qt::LeftButton);
    Sent("double-click an edit");
}

void TRandomUser::DoubleClickSwatch() {
    // Reported first: the double-click may open a dialog and return only when that is closed, and
    // the report would then follow everything done inside it.
    Sent("double-click the swatch");
    QTest::mouseDClick(Window->BxAkt, Qt::LeftButton);
}

// Short texts key by key, long ones pasted.
void TRandomUser::Type() {
    QLineEdit* edit = AnyMultEdit().Edit;
    edit->setFocus();
    // Half the time the text replaces the content, otherwise it is added at the end.
    if (Chance(0.5))
        edit->selectAll();
    else
        edit->end(false);
    const QString text = RandomText();
    if (text.size() > 40) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        Sent("paste " + std::to_string(text.size()) + " characters");
        return;
    }
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane is two UTF-16 units and goes out as one key event,
        // as an input system sends it. A high half at the very end is sent alone, so the read
        // stays inside the text.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, n);
        i += n;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The edit inserts the event's text, so characters that no key code names can be typed
            // too.
            QKeyEvent e(type, Qt::Key_unknown, Qt::NoModifier, piece);
            QApplication::sendEvent(edit, &e);
        }
        Sent("type \"" + piece.toStdString() + "\"");
        // Home puts the rest of the text in front: after "12" and Home, a "3" makes "312".
        if (Chance(0.05)) {
            QTest::keyClick(edit, Chance(0.5) ? Qt::Key_Backspace : Qt::Key_Home);
            Sent("edit key");
        }
    }
}

void TRandomUser::ClickGitter() {
    QTest::mouseClick(Window->ChGitt, Qt::LeftButton);
    Sent("click Gitter");
}

// A start runs the loop from the event loop until the box is unchecked again: the stopper does
// that after some turns, during which the driver acts. While the animation runs, a click stops it,
// or stops it and starts it again at once, the new loop running inside the old one.
void TRandomUser::ClickAnimation() {
    if (!Animating()) {
        // Reported before the click, so that it stands in the record ahead of all that happens
        // inside the new loop.
        Sent("start the animation");
        QTest::mouseClick(Window->ChAnim, Qt::LeftButton);
        return;
    }
    const bool again = Chance(0.3);
    QTest::mouseClick(Window->ChAnim, Qt::LeftButton);
    Sent("stop the animation");
    if (again) {
        Sent("start the animation again");
        QTest::mouseClick(Window->ChAnim, Qt::LeftButton);
    }
}

// A click into the right-hand column lands on whatever lies under it: its background, a group
// panel, a slider, an edit, a caption or a check box.
void TRandomUser::ClickColumn() {
    QWidget* column = Window->PaZwe->isVisible() && Chance(0.5)
                          ? static_cast<QWidget*>(Window->PaZwe)
                          : Window->Panel;
    // A column of width 0 would give an upper end of -1, below the lower one, which Uniform must
    // not get.
    const QPoint p(Uniform(0, std::max(column->width() - 1, 0)),
                   Uniform(0, std::max(column->height() - 1, 0)));
    QWidget* child = column->childAt(p);
    QWidget* target = child ? child : column;
    // Read before the click, whose handlers may do anything to the widgets.
    const std::string what = child ? child->metaObject()->className() : "background";
    Sent("click the column at " + Text(p) + " on " + what);
    // The click is sent to the child itself, so the point is converted to its coordinates: (50,
    // 80) in the column is (10, 10) in a child that starts at (40, 70).
    QTest::mouseClick(target, Qt::LeftButton, {}, child ? child->mapFrom(column, p) : p);
}

void TRandomUser::ClickSlider() {
    TTrackBar* slider = AnyMultEdit().Slider;
    const QPoint p(Uniform(0, std::max(slider->width() - 1, 0)),
                   Uniform(0, std::max(slider->height() - 1, 0)));
    QTest::mouseClick(slider, Qt::LeftButton, {}, p);
    Sent("click a slider at " + Text(p));
}

// Sizes from nothing to 3840 x 2160, narrow ones in both directions; mostly the end of the
// user's resize follows, sometimes events come before it.
void TRandomUser::Resize() {
    static const QSize tiny[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {9, 9}, {40, 20}};
    QSize size;
    // Out of 20 draws, 2 give a tiny size, 1 the full 3840 x 2160, 1 a large one, 2 a flat one, 2
    // a narrow one and 12 an ordinary one up to 1000 x 800.
    switch (Uniform(0, 19)) {
    case 0:
    case 1:
        size = Pick(tiny);
        break;
    case 2:
        size = QSize(3840, 2160);
        break;
    case 3:
        size = QSize(Uniform(1000, 3840), Uniform(700, 2160));
        break;
    case 4:
    case 5:
        size = QSize(Uniform(1, 3840), Uniform(1, 60));
        break;
    case 6:
    case 7:
        size = QSize(Uniform(1, 60), Uniform(1, 2160));
        break;
    default:
        size = QSize(Uniform(0, 1000), Uniform(0, 800));
    }
    const std::string text = std::to_string(size.width()) + "x" + std::to_string(size.height());
    // A window manager that honours the least size stops there; a tiling one does not.
    if (Chance(0.5)) {
        Window->resize(size);
        Sent("resize to " + text);
    } else {
        SizeAsTheWindowSystemDoes(*Window, size);
        Sent("the window system sizes it to " + text);
    }
    if (Chance(0.75)) {
        Window->WMExitSizeMove();
        Sent("end of the resize");
    }
}

void TRandomUser::ChangeWindowState() {
    static const struct {
        void (QWidget::*Show)();
        const char* Name;
    } states[] = {{&QWidget::showMaximized, "maximise"},
                  {&QWidget::showNormal, "restore"},
                  {&QWidget::showMinimized, "minimise"}};
    const auto& state = Pick(states);
    (Window->*state.Show)();
    Sent(state.Name);
}

void TRandomUser::CloseWindow() {
    // May also run while a modal box is open, called from ActInsideModal.
    Window->close();
    Sent("close the window");
}

void TRandomUser::StopAnimationInTime() {
    if (!Animating()) {
        // Cleared while nothing runs, so that each start draws a new length.
        TurnsLeft = 0;
        return;
    }
    if (TurnsLeft == 0)
        TurnsLeft = Uniform(1, 40);
    // Counts in the same pass as the draw: a drawn 1 stops the animation at once, a 40 after 39
    // further passes. 0 is left behind, so an animation started again draws afresh.
    if (--TurnsLeft == 0) {
        Window->ChAnim->setChecked(false);
        Sent("animation stopped");
    }
}

// Popups close at once; a modal box may first see a few actions, posted so that they run from
// its own event loop, then it is closed.
void TRandomUser::AnswerModal() {
    // Popups come first, because an open one takes the input even above a modal box.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        Sent("close a popup");
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // Also true when a box comes to the front again after one above it has closed; it then draws a
    // new number of actions. Seven boxes in ten get none and are closed on this same pass.
    if (modal != SeenModal) {
        SeenModal = modal;
        ActionsInModal = Chance(0.3) ? Uniform(1, 3) : 0;
        // An action posted for a box that has been destroyed never runs, so it could not clear the
        // flag itself.
        ActionPending = false;
    }
    // The watcher fires on every pass of the loop; the flag keeps it from posting a second action,
    // or closing the box, before the first has run.
    if (!modal || ActionPending)
        return;
    // If a way of closing leaves the box open, the next pass comes here again and draws another.
    if (ActionsInModal == 0) {
        CloseModal(modal);
        return;
    }
    --ActionsInModal;
    ActionPending = true;
    // The box is the timer's context, so the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, modal, [this, modal] {
        ActionPending = false;
        // Another box may have opened above this one since the action was posted.
        if (QApplication::activeModalWidget() == modal)
            ActInsideModal(modal);
    });
}

void TRandomUser::ActInsideModal(QWidget* Modal) {
    auto* colourDialog = qobject_cast<QColorDialog*>(Modal);
    switch (Uniform(0, 3)) {
    case 0:
        for (int n = Uniform(1, 10); n > 0; --n)
            Key(Modal->windowHandle(), Chance(0.5) ? Qt::Key_Plus : Qt::Key_Minus,
                Qt::KeypadModifier);
        break;
    case 1:
        // F2 takes over once three help boxes are visible, so the nesting of their loops does not
        // grow without end.
        Key(Modal->windowHandle(), OpenHelpBoxes() < 3 ? Qt::Key_F1 : Qt::Key_F2);
        break;
    case 2:
        CloseWindow();
        break;
    default:
        if (colourDialog) {
            // Changes the colour while the dialog stays open; CloseModal later decides whether it
            // is accepted.
            colourDialog->setCurrentColor(RandomColour());
            Sent("choose a colour");
        } else {
            Key(Modal->windowHandle(), Qt::Key_F2);
        }
    }
}

void TRandomUser::CloseModal(QWidget* Modal) {
    // The colour dialog has a result, so accepting it with a new colour, accepting it as it stands
    // and cancelling are tried separately. Escape cancels too, but by way of the keyboard.
    if (auto* dialog = qobject_cast<QColorDialog*>(Modal)) {
        switch (Uniform(0, 3)) {
        case 0:
            dialog->setCurrentColor(RandomColour());
            dialog->accept();
            Sent("accept a new colour");
            break;
        case 1:
            dialog->accept();
            Sent("accept the colour");
            break;
        case 2:
            dialog->reject();
            Sent("cancel the colour dialog");
            break;
        default:
            QTest::keyClick(dialog, Qt::Key_Escape);
            Sent("escape from the colour dialog");
        }
        return;
    }
    // Other boxes are ended by either key or by close(), the call that a click on the title bar's
    // button also leads to.
    switch (Uniform(0, 2)) {
    case 0:
        QTest::keyClick(Modal, Qt::Key_Escape);
        Sent("escape from a box");
        break;
    case 1:
        QTest::keyClick(Modal, Qt::Key_Return);
        Sent("confirm a box");
        break;
    default:
        Modal->close();
        Sent("close a box");
    }
}
