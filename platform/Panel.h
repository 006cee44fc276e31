// A panel of the right-hand column: an optional lowered bevel, and a click handler that runs
// only for a click on the panel's own background. A press or release that a child leaves
// unhandled travels up to the panel, but it is still the child's click, not the panel's.
#pragma once

#include <QFrame>
#include <functional>

class TPanel : public QFrame {
    Q_OBJECT
  public:
    TPanel(QWidget* Parent, bool Lowered);

    std::function<void()> OnClick;

  protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

  private:
    bool OnBackground(const QMouseEvent* Event) const;
    // The left button went down on the background, as the first press of a click.
    bool PressedOnBackground = false;
};
