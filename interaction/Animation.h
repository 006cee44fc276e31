// The animation's own walk: the height of the main section in slider steps and the directions of
// the section and tilt movements. The window keeps it beyond a run of the animation, so a restart
// continues in the same directions.
#pragma once

#include <cstdint>

struct TAnimWalk {
    double AnimZ = 0;
    int32_t DirZ = 1;
    int32_t DirKipp = 1;
    int32_t DirX = 1;
    int32_t DirY = 1;
};

// The bounds within which the keypad keys double and halve the animation's speed, and of the
// factor of one turn's steps. Beyond the upper one a turn could roll the cube by a full turn or
// more, which WrapAngle's one period does not bring back, and some thousand doublings would reach
// infinity. Below the lower one nothing visibly moves.
inline constexpr double MaxAnimSpeed = 360 / 0.37;
inline constexpr double MinAnimSpeed = 1.0 / 1024;

// A turn counts as at most this many units of 20 ms: after the loop was held (a modal box, a
// window being dragged) the cube goes on with an ordinary step instead of one leap.
inline constexpr double MaxTurnUnits = 10;

// Speed times Factor, kept within the bounds.
double ScaledAnimSpeed(double Speed, double Factor);

// The factor of one turn's steps: the speed times the length of the turn before it in units of
// 20 ms, so that the cube turns by 0.21 degrees per 20 ms whatever a turn costs.
double TurnScale(double Speed, double TurnSeconds);

// Seconds on a monotonic clock.
double MonotonicSeconds();

// Brings V back into Lo..Hi by one period; Lo and Hi themselves stay.
double WrapAngle(double Lo, double V, double Hi);
