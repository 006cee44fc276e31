/*
 * Copies the caption's present text to both controls, so a caption changed later needs another
 * call to reach them.
 */
#include "ui/SliderEditDescriptions.h"

#include "ui/MultEdit.h"

#include <QString>

void DescribeSliderEdit(TMultEdit& Edit, const QString& Description) {
    const QString caption = Edit.CaptionLabel->text();
    for (QWidget* control :
         {static_cast<QWidget*>(Edit.Slider), static_cast<QWidget*>(Edit.Edit)}) {
        control->setAccessibleName(caption);
        control->setAccessibleDescription(Description);
    }
}
