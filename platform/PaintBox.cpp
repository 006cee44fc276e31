#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* Parent)
    : QWidget(Parent), Canvas(&ScreenImage, [this](const QRect& R) { ScreenChanged(R); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::ScreenChanged(const QRect& R) {
    if (InPaint)
        return; // the running paint event copies the whole exposed area anyway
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
    const bool ownOnly = !ScreenStale && (Event->region() - OwnDrawing).isEmpty();
    OwnDrawing = QRegion();
    InPaint = true;
    if (!ownOnly) {
        ScreenStale = false;
        if (OnPaint)
            OnPaint();
    }
    InPaint = false;
    if (!ownOnly) {
        // The handler may have changed parts that were not exposed; show them too.
        const QRegion rest = QRegion(rect()) - Event->region();
        if (!rest.isEmpty()) {
            OwnDrawing += rest;
            update(rest);
        }
    }
    QPainter painter(this);
    for (const QRect& r : Event->region())
        painter.drawImage(r, ScreenImage, r);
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
