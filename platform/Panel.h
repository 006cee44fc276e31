// A panel of the right-hand column: an optional lowered bevel, and a click handler that runs
// only for clicks on the panel's own background (clicks on child controls stop at them or at
// the group panel that holds them).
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
    void mouseReleaseEvent(QMouseEvent* Event) override;
};
