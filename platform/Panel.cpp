/*
 * Pairs a left press with its release: the press records whether it hit bare panel, and the
 * release runs the handler only if it lands there too.
 */
#include "platform/Panel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget* Parent, bool Lowered) : QFrame(Parent) {
    if (Lowered) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setLineWidth(1);
    }
}

bool TPanel::OnBackground(const QMouseEvent* Event) const {
    const QPoint at = Event->position().toPoint();
    // A release after dragging off the panel still arrives here, and childAt() finds nothing out
    // there either, so the bounds need their own test.
    return rect().contains(at) && !childAt(at);
}

void TPanel::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() == Qt::LeftButton)
        PressedOnBackground = OnBackground(Event);
}

// The second press of a double-click completes no click of its own: one switch per double-click.
void TPanel::mouseDoubleClickEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() == Qt::LeftButton)
        PressedOnBackground = false;
}

void TPanel::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton)
        return;
    const bool click = PressedOnBackground && OnBackground(Event);
    // Cleared before OnClick runs, so a handler that processes events leaves no stale press.
    PressedOnBackground = false;
    if (click && OnClick)
        OnClick();
}
