#include "platform/PaintBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>

TPaintBox::TPaintBox(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TPaintBox::DeviceSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QPoint TPaintBox::DevicePos(const QMouseEvent* Event) const {
    const QPointF p = Event->position() * devicePixelRatioF();
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

void TPaintBox::UpdateDevicePixels(const QRect& R) {
    const qreal ratio = devicePixelRatioF();
    const QRect visible =
        QRectF(R.x() / ratio, R.y() / ratio, R.width() / ratio, R.height() / ratio)
            .toAlignedRect()
            .intersected(rect());
    if (!visible.isEmpty())
        update(visible);
}

void TPaintBox::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter, Event->region());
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

// The focus frame is drawn over what the owner paints.
void TPaintBox::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    update();
}

void TPaintBox::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    update();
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
