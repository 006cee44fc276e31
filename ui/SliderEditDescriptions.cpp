#include "ui/SliderEditDescriptions.h"

#include "ui/MultEdit.h"

#include <QString>

namespace {

struct TDescription {
    const char* Caption;
    const char* Text;
};

constexpr TDescription Descriptions[] = {
    {"Rot", "Rotanteil 0 bis 255"},      {"Grün", "Grünanteil 0 bis 255"},
    {"Blau", "Blauanteil 0 bis 255"},    {"Farb", "Farbton 0 bis 240"},
    {"Sätti", "Sättigung 0 bis 240"},    {"Helli", "Helligkeit 0 bis 240"},
    {"Kipp", "Kippwinkel in Grad"},      {"Dreh", "Drehwinkel in Grad"},
    {"Rota", "Rotationswinkel in Grad"}, {"x-S", "Lage des Schnitts x"},
    {"y-S", "Lage des Schnitts y"},      {"z-S", "Lage des Schnitts z"},
};

QString DescriptionOf(const QString& Caption) {
    for (const TDescription& d : Descriptions)
        if (Caption == QString::fromUtf8(d.Caption))
            return QString::fromUtf8(d.Text);
    return {};
}

} // namespace

void DescribeSliderEdit(TMultEdit& Edit) {
    const QString caption = Edit.CaptionLabel->text();
    const QString description = DescriptionOf(caption);
    for (QWidget* control :
         {static_cast<QWidget*>(Edit.Slider), static_cast<QWidget*>(Edit.Edit)}) {
        control->setAccessibleName(caption);
        control->setAccessibleDescription(description);
    }
}
