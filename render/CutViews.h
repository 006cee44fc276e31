// The sections of the main view and of the two lower views as the frame fills them: the cube's
// corners in each view's own frame, the plane they are cut at and the matrix back to the cube.
// The drawing and the colour pick take them from here alike, so that both see the same numbers.
#pragma once

#include "scene/CubeState.h"

#include <array>

struct TCutView {
    TPoint Centre;       // the picture pixel of the view's origin
    double Depth;        // the section lies in the plane z = Depth of the view's frame
    double Radius;       // of the view's circle
    const TMatrix& Back; // view point -> cube point
    int Axis;            // the view's depth axis among the main view's, for the dotted edges
    TVect Corners[8];
};

TCutView MainCutView(const TCubeState& Scene);
// The cube seen from below (x-z, lower left) and from the right (z-y, lower right).
std::array<TCutView, 2> SideCutViews(const TCubeState& Scene);
// Empty where the plane misses the cube.
TAVect SectionOf(const TCutView& View);
