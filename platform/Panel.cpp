#include "platform/Panel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget* Parent, bool Lowered) : QFrame(Parent) {
    if (Lowered) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setLineWidth(1);
    }
}

void TPanel::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (OnClick && Event->button() == Qt::LeftButton &&
        rect().contains(Event->position().toPoint()))
        OnClick();
}
