// Pure helpers of the mouse handlers.
#pragma once

class TMultEdit;

// The tilt for an apex at the relative distance R from the main view's centre: the projection
// of a point on the sphere through the cube's corners up to 0.96, then a straight line to pi/2,
// held over a band of 0.04; beyond that pi/2 + 0.1 marks an apex dragged past the rim.
double TiltFromRadius(double R);

// Moves E's slider by a page per whole wheel notch in Delta (120 each), within its range.
void WheelSlider(TMultEdit& E, int Delta);
