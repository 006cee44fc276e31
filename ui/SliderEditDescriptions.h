// What a slider-edit says of itself beyond its short caption: its full German name, its range and
// its unit, as the tooltip of its three controls and as the description assistive tools read.
#pragma once

class TMultEdit;

// Names the slider and the field after the caption, and gives all three controls the text above
// as tooltip and as description.
void DescribeSliderEdit(TMultEdit& Edit);
