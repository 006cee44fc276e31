// This toolkit draws only the upper left part of a window at a scale factor below 1 (the rest of
// the window stays black), so such a factor is taken as 1, with one line on standard error.
#pragma once

// Call before the application object is made; Program names the program in the line.
void KeepScaleFactorAtLeastOne(const char* Program);
