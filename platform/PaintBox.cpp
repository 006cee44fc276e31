#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* Parent)
    : QWidget(Parent), Canvas(&ScreenImage, [this](const QRect& R) { ScreenChanged(R); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::ScreenChanged(const QRect& R) {
    const QRect visible = R.intersected(rect());
    if (visible.isEmpty())
        return;
    OwnDrawing += visible;
    update(visible);
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    ScreenImage = QImage(size(), QImage::Format_RGB32);
    ScreenImage.fill(Qt::white);
    ScreenStale = true;
}

void TPaintBox::paintEvent(QPaintEvent* Event) {
    // A paint the program did not ask for (first show, new size, exposure) runs the program's
    // paint handler, but not from inside this event: the handler moves other controls, which
    // repaint themselves at once, and Qt allows no repaint while another widget paints.
    if (ScreenStale || !(Event->region() - OwnDrawing).isEmpty())
        QueuePaintHandler();
    OwnDrawing = QRegion();
    QPainter painter(this);
    for (const QRect& r : Event->region())
        painter.drawImage(r, ScreenImage, r);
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
