// What a slider-edit says of itself beyond its short caption: its full German name, its range and
// its unit, as the tooltip of its three controls and as the description assistive tools read.
#pragma once

class QString;
class TMultEdit;

// The text for the slider-edit with this caption and range; the caption alone for one not known.
QString SliderEditDescription(const QString& Caption, int Min, int Max);

// Names the slider and the field after the caption, and gives all three controls the text above
// as tooltip and as description.
void DescribeSliderEdit(TMultEdit& Edit);
