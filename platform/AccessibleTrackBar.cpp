/*
 * Translates between the positions a track bar keeps and the numbers it shows. Reads pass the
 * position through ShownValue; writes are rounded, clamped to the shown range and passed through
 * ShownValue again, then set on the widget.
 */
#include "platform/AccessibleTrackBar.h"

#include "platform/TrackBar.h"

#include <algorithm>
#include <cmath>

TAccessibleTrackBar::TAccessibleTrackBar(TTrackBar* Slider)
    : QAccessibleWidget(Slider, QAccessible::Slider) {
    addControllingSignal(QStringLiteral("valueChanged(int)"));
}

TTrackBar* TAccessibleTrackBar::Slider() const {
    return static_cast<TTrackBar*>(widget());
}

QString TAccessibleTrackBar::text(QAccessible::Text T) const {
    if (T == QAccessible::Value)
        return QString::number(Slider()->ShownValue(Slider()->value()));
    return QAccessibleWidget::text(T);
}

// The cast comes before the conversion to void* because the value interface is a second base,
// whose address can differ from this.
void* TAccessibleTrackBar::interface_cast(QAccessible::InterfaceType T) {
    if (T == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(T);
}

QVariant TAccessibleTrackBar::currentValue() const {
    return qlonglong(Slider()->ShownValue(Slider()->value()));
}

void TAccessibleTrackBar::setCurrentValue(const QVariant& Value) {
    bool ok = false;
    const double wanted = Value.toDouble(&ok);
    // NaN would pass through the clamp unchanged; infinities end at a bound.
    if (!ok || std::isnan(wanted))
        return;
    // Clamped while still a double, so that the conversion below is always defined.
    const double shown =
        std::clamp(std::nearbyint(wanted), minimumValue().toDouble(), maximumValue().toDouble());
    // The same mapping leads back to a position, so ShownValue must be its own inverse.
    Slider()->setValue(int(Slider()->ShownValue(int64_t(shown))));
}

QVariant TAccessibleTrackBar::maximumValue() const {
    // Both ends are compared because the mapping may reverse their order.
    return qlonglong(std::max(Slider()->ShownValue(Slider()->minimum()),
                              Slider()->ShownValue(Slider()->maximum())));
}

QVariant TAccessibleTrackBar::minimumValue() const {
    return qlonglong(std::min(Slider()->ShownValue(Slider()->minimum()),
                              Slider()->ShownValue(Slider()->maximum())));
}

QVariant TAccessibleTrackBar::minimumStepSize() const {
    return Slider()->singleStep();
}
