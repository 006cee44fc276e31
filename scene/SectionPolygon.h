// The polygon in which a plane of constant depth cuts the cube, in the corner order the fan fill
// needs, and the test of which way a cube face points.
#pragma once

#include "geometry/Matrix.h"

// Corners are the cube corners (indexed like CubeCorners) in the frame where the plane is z = h.
// P receives the section's corners from the leftmost top corner on, clockwise on the screen; it
// is empty when the plane misses the cube.
void CutPolygon(const TVect Corners[8], TAVect& P, double h);

// The sign of component c of the normal (Q[0] - Q[1]) x (Q[0] - Q[2]); a face seen edge-on is
// neither positive nor negative. Only Q[0..2] are read. With c = 2 and Positive, it asks whether
// the face is turned away from the viewer.
bool FaceFacing(const TVect Q[4], int c, bool Positive);
