#include "ui/SliderEditDescriptions.h"

#include "ui/MultEdit.h"

#include <QString>
#include <cstdint>
#include <limits>

namespace {

// The range comes from the slider itself; each entry adds what the numbers mean.
struct TDescription {
    const char* Caption;
    const char* Name;
    const char* Note;
};

constexpr TDescription Descriptions[] = {
    {"Rot", "Rotanteil", ""},
    {"Grün", "Grünanteil", ""},
    {"Blau", "Blauanteil", ""},
    {"Farb", "Farbton", " (240 entspricht 360°)"},
    {"Sätti", "Sättigung", " (240 entspricht 100 %)"},
    {"Helli", "Helligkeit", " (240 entspricht 100 %)"},
    {"Kipp", "Kippwinkel in Grad", " (über 90 von unten gesehen)"},
    {"Dreh", "Drehwinkel in Grad", ""},
    {"Rota", "Rotationswinkel in Grad", ""},
    {"x-S", "Lage des Schnitts x", " (Schnitt z-y rechts unten)"},
    {"y-S", "Lage des Schnitts y", " (Schnitt x-z links unten)"},
    {"z-S", "Lage des Schnitts z", " (Hauptbild)"},
};

// With the minus sign of print, which screen readers read as "minus".
QString Number(int N) {
    return N < 0 ? QStringLiteral("\u2212") + QString::number(-qint64(N)) : QString::number(N);
}

// The text for the slider-edit with this caption and range; the caption alone for one not known.
QString SliderEditDescription(const QString& Caption, int Min, int Max) {
    for (const TDescription& d : Descriptions)
        if (Caption == QString::fromUtf8(d.Caption))
            return QStringLiteral("%1: %2 bis %3%4")
                .arg(QString::fromUtf8(d.Name), Number(Min), Number(Max),
                     QString::fromUtf8(d.Note));
    return Caption;
}

} // namespace

void DescribeSliderEdit(TMultEdit& Edit) {
    const QString caption = Edit.CaptionLabel->text();
    const QString description =
        SliderEditDescription(caption, Edit.Clamped(std::numeric_limits<int32_t>::min()),
                              Edit.Clamped(std::numeric_limits<int32_t>::max()));
    for (QWidget* control :
         {static_cast<QWidget*>(Edit.Slider), static_cast<QWidget*>(Edit.Edit)}) {
        control->setAccessibleName(caption);
        control->setAccessibleDescription(description);
    }
    for (QWidget* control : {static_cast<QWidget*>(Edit.Slider), static_cast<QWidget*>(Edit.Edit),
                             static_cast<QWidget*>(Edit.CaptionLabel)})
        control->setToolTip(description);
}
