// A vertical slider that behaves like a classic track bar with its minimum position at the top:
// it reports every scroll step of the user, even one that cannot move the thumb, and shows tick
// marks on its left side at positions set one by one.
#pragma once

#include <QSlider>
#include <cstdint>
#include <vector>

class TTrackBar : public QSlider {
    Q_OBJECT
  public:
    explicit TTrackBar(QWidget* Parent = nullptr);

    void ClearTicks();
    void SetTick(int Position);
    // Sorted, each position once, however often it was set.
    const std::vector<int>& Ticks() const { return TickPositions; }

    // Where the thumb stands, in widget pixels, when the slider sits at Position.
    QRect ThumbRect(int Position) const;

    // The slider-edit shows each position negated, so that its largest value stands at the top;
    // assistive tools then report the number shown. The map is its own inverse.
    bool ShowsNegated = false;
    int64_t ShownValue(int64_t Position) const { return ShowsNegated ? -Position : Position; }

  signals:
    // A position set by code that really changed, or one scroll step of the user.
    void Change();

  protected:
    bool event(QEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void paintEvent(QPaintEvent* E) override;
    void sliderChange(SliderChange Change) override;

  private:
    std::vector<int> TickPositions;
    int EventDepth = 0;        // > 0 while Qt handles an event of this slider
    bool UserScrolled = false; // the event being handled made a scroll step
    int ThumbPosition;         // where the thumb was last asked to be drawn
};
