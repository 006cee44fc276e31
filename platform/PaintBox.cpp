#include "platform/PaintBox.h"

#include "platform/ImageBlit.h"
#include "platform/LargeImage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>

TPaintBox::TPaintBox(QWidget* Parent)
    : QWidget(Parent), Canvas(&ScreenImage, [this](const QRect& R) { ScreenChanged(R); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TPaintBox::DeviceSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QPoint TPaintBox::DevicePos(const QMouseEvent* Event) const {
    const QPointF p = Event->position() * devicePixelRatioF();
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

void TPaintBox::ScreenChanged(const QRect& R) {
    const qreal ratio = devicePixelRatioF();
    const QRect visible =
        QRectF(R.x() / ratio, R.y() / ratio, R.width() / ratio, R.height() / ratio)
            .toAlignedRect()
            .intersected(rect());
    if (visible.isEmpty())
        return;
    OwnDrawing += visible;
    update(visible);
}

void TPaintBox::MatchScreenToDevice() {
    if (ScreenImage.size() != DeviceSize()) {
        ScreenImage = LargeImage(DeviceSize(), QImage::Format_RGB32);
        ScreenBlank = true;
        ScreenStale = true;
    }
    // A box not yet shown leaves its image unwritten: the size it has before the window's first
    // layout is never on the screen, and whitening it would only cost time at start.
    if (ScreenBlank && isVisible()) {
        ScreenImage.fill(Qt::white);
        ScreenBlank = false;
    }
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    MatchScreenToDevice();
}

void TPaintBox::paintEvent(QPaintEvent* Event) {
    // A paint the program did not ask for (first show, new size, exposure) runs the program's
    // paint handler, but not from inside this event: the handler moves other controls, which
    // repaint themselves at once, and Qt allows no repaint while another widget paints.
    MatchScreenToDevice(); // the window may have moved to a screen of another pixel ratio
    if (ScreenStale || !(Event->region() - OwnDrawing).isEmpty())
        QueuePaintHandler();
    OwnDrawing = QRegion();
    // The screen image holds device pixels; each lands on exactly one pixel of the screen.
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    if (!BlitOpaqueImage(painter, ScreenImage, Event->region(), ratio))
        for (const QRect& r : Event->region())
            painter.drawImage(
                QRectF(r), ScreenImage,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TPaintBox::keyPressEvent(QKeyEvent* Event) {
    const int key = Event->key();
    if (OnActivate && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
        OnActivate();
    else
        QWidget::keyPressEvent(Event);
}

// The focus frame is drawn over the screen image; the image itself stays as the program drew it.
void TPaintBox::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    update();
}

void TPaintBox::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    update();
}

void TPaintBox::QueuePaintHandler() {
    if (PaintHandlerQueued)
        return;
    PaintHandlerQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            PaintHandlerQueued = false;
            ScreenStale = false;
            if (OnPaint)
                OnPaint();
        },
        Qt::QueuedConnection);
}

void TPaintBox::mousePressEvent(QMouseEvent* Event) {
    if (OnMouseDown)
        OnMouseDown(Event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* Event) {
    if (OnMouseMove)
        OnMouseMove(Event);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (OnDblClick)
        OnDblClick();
    else
        QWidget::mouseDoubleClickEvent(Event);
}
