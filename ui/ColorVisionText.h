// The swatch tooltip's line for a simulation of colour vision.
#pragma once

#include "scene/ColorSpaces.h"
#include "scene/ColorVision.h"

#include <QString>

// "\nSimuliert (Protanopie): #RRGGBB", the colour Rgb as the simulation shows it; nothing for
// normal vision.
QString SimulatedColorLine(TColorVision Vision, TPackedColor Rgb);
