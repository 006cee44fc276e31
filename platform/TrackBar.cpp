#include "platform/TrackBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <qdrawutil.h>
#include <utility>

namespace {

constexpr int ThumbLength = 12;
constexpr int TickLength = 4;
// What a style draws around the thumb proper: its shadow and its focus frame.
constexpr QMargins ThumbMargins(3, 3, 3, 3);

// Qt has no thumb-length property; the style decides. This proxy over a fresh copy of the
// application's style asks for the program's thumb length, which styles that lay the slider out
// from their own metrics, as Fusion does, honour.
class TThumbStyle : public QProxyStyle {
  public:
    explicit TThumbStyle(QObject* Owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(Owner);
    }

    int pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                    const QWidget* Widget) const override {
        if (Metric == PM_SliderLength)
            return ThumbLength;
        return QProxyStyle::pixelMetric(Metric, Option, Widget);
    }
};

} // namespace

TTrackBar::TTrackBar(QWidget* Parent) : QSlider(Qt::Vertical, Parent), ThumbPosition(value()) {
    // Inverted appearance puts the minimum at the top; inverted controls make the up key move
    // towards it, as on a track bar.
    setInvertedAppearance(true);
    setInvertedControls(true);
    // Reserves the room on the left; paintEvent draws the ticks there itself.
    setTickPosition(TicksLeft);
    setStyle(new TThumbStyle(this));

    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (EventDepth > 0)
            UserScrolled = true;
        else
            emit Change();
    });
    // Qt reports a step that cannot move the thumb only as an action, and the end of a drag
    // only as a release; a track bar reports both.
    const auto noteScroll = [this] {
        if (EventDepth > 0)
            UserScrolled = true;
    };
    connect(this, &QAbstractSlider::actionTriggered, this, noteScroll);
    connect(this, &QAbstractSlider::sliderReleased, this, noteScroll);
}

void TTrackBar::ClearTicks() {
    TickPositions.clear();
    update();
}

void TTrackBar::SetTick(int Position) {
    const auto at = std::lower_bound(TickPositions.begin(), TickPositions.end(), Position);
    if (at != TickPositions.end() && *at == Position)
        return;
    TickPositions.insert(at, Position);
    update();
}

QRect TTrackBar::ThumbRect(int Position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = Position;
    option.sliderValue = Position;
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

// One input event of the user is one scroll notification: Qt may move the value and trigger
// actions several times while it handles it (a click that sets the thumb does both), so the
// steps are collected and reported once, after Qt has applied them.
bool TTrackBar::event(QEvent* E) {
    ++EventDepth;
    const bool handled = QSlider::event(E);
    --EventDepth;
    if (EventDepth == 0 && std::exchange(UserScrolled, false))
        emit Change();
    return handled;
}

// The window moves the focused slider by whole pages per wheel notch; let the wheel pass on to it.
void TTrackBar::wheelEvent(QWheelEvent* E) {
    E->ignore();
}

// On a vertical track bar Left acts as Up and Right as Down; Qt's inverted controls would turn
// Left and Right the other way.
void TTrackBar::keyPressEvent(QKeyEvent* E) {
    const int key = E->key() == Qt::Key_Left    ? Qt::Key_Up
                    : E->key() == Qt::Key_Right ? Qt::Key_Down
                                                : E->key();
    if (key == E->key()) {
        QSlider::keyPressEvent(E);
        return;
    }
    QKeyEvent vertical(E->type(), key, E->modifiers(), E->text(), E->isAutoRepeat(),
                       ushort(E->count()));
    QSlider::keyPressEvent(&vertical);
    E->setAccepted(vertical.isAccepted());
}

// A new value repaints the stretch from where the thumb was to where it is, and nothing when it
// stays on the same pixels: a hover over the cube moves eight sliders by a step or two at every
// pointer move. One rectangle clips the paint far faster than two.
void TTrackBar::sliderChange(SliderChange Change) {
    const int now = sliderPosition();
    if (Change != SliderValueChange) {
        ThumbPosition = now;
        QSlider::sliderChange(Change);
        return;
    }
    const QRect was = ThumbRect(std::exchange(ThumbPosition, now)), is = ThumbRect(now);
    if (was != is)
        update(was.united(is).marginsAdded(ThumbMargins));
}

void TTrackBar::paintEvent(QPaintEvent* E) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // A plain sunken channel: styles fill the groove up to the handle, which with the largest
    // value at the top would show a full bar for the smallest value. The handle shows the value.
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QBrush channel = palette().brush(QPalette::Base);
    qDrawShadePanel(&painter, groove, palette(), true, 1, &channel);
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    painter.setPen(palette().color(QPalette::WindowText));
    for (const int position : TickPositions) {
        if (position < minimum() || position > maximum())
            continue;
        option.sliderPosition = option.sliderValue = position;
        const QRect thumb =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const QLine tick(std::max(rect().left(), thumb.left() - 1 - TickLength), thumb.center().y(),
                         thumb.left() - 2, thumb.center().y());
        // A moved thumb repaints only around itself: most ticks lie elsewhere.
        if (tick.x2() >= tick.x1() && E->rect().intersects(QRect(tick.p1(), tick.p2())))
            painter.drawLine(tick);
    }
}
