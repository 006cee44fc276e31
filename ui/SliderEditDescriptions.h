// What assistive tools say of a slider-edit: its caption as the name of the slider and of the
// number field, and a German description of what it sets.
#pragma once

class QString;
class TMultEdit;

void DescribeSliderEdit(TMultEdit& Edit, const QString& Description);
