// What assistive tools hear of a track bar: a slider whose value and range are the numbers the
// user reads, not the positions the track bar keeps.
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TTrackBar;

class TAccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit TAccessibleTrackBar(TTrackBar* Slider);

    QString text(QAccessible::Text T) const override;
    void* interface_cast(QAccessible::InterfaceType T) override;

    QVariant currentValue() const override;
    // Rounded to a whole number and clamped to the range; a value that is no number is ignored.
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    TTrackBar* Slider() const;
};
