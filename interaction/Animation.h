// The animation's own walk: the height of the main section in slider steps and the directions of
// the section and tilt movements. They outlive a run of the animation, so a restart continues
// in the same directions.
#pragma once

#include <cstdint>

struct TAnimWalk {
    double AnimZ = 0;
    int32_t DirZ = 1;
    int32_t DirKipp = 1;
    int32_t DirX = 1;
    int32_t DirY = 1;
};

// The one walk of the process.
TAnimWalk& AnimWalk();

// The bounds within which the keypad keys double and halve the animation's speed. Beyond the
// upper one a turn could roll the cube by a full turn or more, which WrapAngle's one period does
// not bring back, and some thousand doublings would reach infinity. Below the lower one nothing
// visibly moves, and halving on would reach 0, which no doubling leaves again.
inline constexpr double MaxAnimSpeed = 360 / 0.37;
inline constexpr double MinAnimSpeed = 1.0 / 1024;

// Speed times Factor, kept within the bounds; a speed of 0 (no frame timed yet) stays 0.
double ScaledAnimSpeed(double Speed, double Factor);

// Brings V back into Lo..Hi by one period; Lo and Hi themselves stay.
double WrapAngle(double Lo, double V, double Hi);
