// The slider-edit: a vertical slider, a number field and a caption that show one integer and
// keep each other in step; every change the user makes is reported to one callback of the owner,
// while the owner's own writes of a value only show it.
#pragma once

#include "platform/TrackBar.h"
#include "ui/LayoutPlan.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class TMultEdit {
  public:
    // The three controls become children of Parent, which owns them. OnChange is not called
    // before they are on screen, so the owner never sees the value given here as Default.
    TMultEdit(QWidget* Parent, std::function<void(TMultEdit&)> OnChange, int32_t Min, int32_t Max,
              int32_t Default, int32_t PageSize, bool LabelBelow, const QString& Caption);
    ~TMultEdit();
    TMultEdit(const TMultEdit&) = delete;
    TMultEdit& operator=(const TMultEdit&) = delete;

    // The slider holds the value negated, so that the largest value stands at the top.
    int32_t Value() const;
    // V within the slider-edit's range.
    int32_t Clamped(int32_t V) const;
    // As a user's change: the callback runs if the slider moved.
    void SetValue(int32_t V);
    // The owner's write: the slider, the field and the accessible value show V, clamped to the
    // range, and no callback runs. True if the slider moved.
    bool ShowValue(int32_t V);

    // Lays the controls out in the given box of the parent, then sets the tick marks again.
    void Place(int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    void PlaceRect(const TBounds& B);
    // A tick every two pages, from the largest value down.
    void SetTicks();
    // The shortest slider that still shows its ticks apart, two free pixels between any two,
    // beside its thumb.
    int32_t ShortestSlider() const;

    TTrackBar* Slider;
    QLineEdit* Edit;
    QLabel* CaptionLabel;
    std::function<void(TMultEdit&)> OnChange;
    int32_t DefaultPos;
    bool LabelBelow;

    // Size of the number field; the layout measures it in the window's font before placing.
    static inline int32_t EditWidth = 0, EditHeight = 0;

  private:
    void SliderChange();
    void EditChange();
    void EditDblClick();
    // The field shows the value.
    void ShowInField();
    bool ControlsOnScreen() const;

    // The controls may outlive this object; their signals must not reach it after it is gone.
    std::array<QMetaObject::Connection, 5> Connections;
};
