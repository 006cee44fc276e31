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

// Brings V back into Lo..Hi by one period; Lo and Hi themselves stay.
double WrapAngle(double Lo, double V, double Hi);
