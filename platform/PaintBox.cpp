#include "platform/PaintBox.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>
#include <cmath>

TPaintBox::TPaintBox(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TPaintBox::DeviceSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QPoint TPaintBox::DevicePos(const QMouseEvent* Event) const {
    // At fractional and odd ratios the toolkit rounds a widget's pointer position to whole
    // logical pixels, which misses device pixels; the position in the window keeps the fraction.
    // An event made for the widget alone carries no window position: its own one is whole.
    QPointF local = Event->position();
    const QPointF inWindow = Event->scenePosition() - QPointF(mapTo(window(), QPoint()));
    if (std::abs(inWindow.x() - local.x()) < 1 && std::abs(inWindow.y() - local.y()) < 1)
        local = inWindow;
    return DevicePixelAt(local);
}

QPoint TPaintBox::DevicePixelAt(QPointF Local) const {
    // A whole device pixel divided by the ratio and multiplied back may land a hair below it.
    constexpr double Hair = 1.0 / 1024;
    const QPointF p = Local * devicePixelRatioF();
    return QPoint(int(std::floor(p.x() + Hair)), int(std::floor(p.y() + Hair)));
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

bool TPaintBox::event(QEvent* Event) {
    if (Event->type() != QEvent::ToolTip || (!ToolTipText && !ToolTipAt))
        return QWidget::event(Event);
    const auto* help = static_cast<QHelpEvent*>(Event);
    if (!ToolTipAt) {
        QToolTip::showText(help->globalPos(), ToolTipText(), this);
        return true;
    }
    const qreal ratio = devicePixelRatioF();
    const QPointF device = QPointF(help->pos()) * ratio;
    const TToolTipPart part =
        ToolTipAt(QPoint(int(std::floor(device.x())), int(std::floor(device.y()))));
    const QRect area = QRectF(part.Area.x() / ratio, part.Area.y() / ratio,
                              part.Area.width() / ratio, part.Area.height() / ratio)
                           .toAlignedRect();
    if (part.Text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), part.Text, this, area);
    return true;
}

void TPaintBox::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter, Event->region());
    // The style's focus frame tints what lies inside it; a box that shows exact colours keeps
    // its inside as painted and shows the focus as a frame at its edge.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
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

void TPaintBox::mouseReleaseEvent(QMouseEvent* Event) {
    if (OnMouseUp)
        OnMouseUp(Event);
}

void TPaintBox::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    if (OnLeave)
        OnLeave();
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (OnDblClick)
        OnDblClick();
    else
        QWidget::mouseDoubleClickEvent(Event);
}
