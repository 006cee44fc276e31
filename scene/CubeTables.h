// The constant tables that describe the cube: corners (index bits x, y, z), edges, faces.
#pragma once

#include "geometry/Matrix.h"

#include <cstdint>

// Corner i has x = 127 when bit 0 is set (else -128), y by bit 1, z by bit 2.
extern const TVect CubeCorners[8];
extern const int CubeEdges[12][2];
// Four corners per face, in an order whose normals point out of the cube in cube coordinates.
extern const int CubeFaces[6][4];
// Bit k set when corner k belongs to the face.
extern const uint8_t FaceMask[6];
