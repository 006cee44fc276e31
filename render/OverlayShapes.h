// What the drawing box shows over the picture, derived from the scene alone: the apex dot, the six
// section ticks with the areas in which the mouse takes them, and the marks of a fixed colour and
// of the colour the panels set. The paint and the mouse both read it; nothing of it is kept.
#pragma once

#include "scene/CubeState.h"

#include <array>
#include <optional>

// A small round dot with a silver outline, filled white, or black while the cube is seen from
// below.
struct TDot {
    TPoint Centre;
    int32_t Radius = 3;
    bool Dark = false;

    // The box pixels it may touch.
    TRect Bounds() const;
};

// A section tick: a line that inverts what lies under it, the box pixels it may touch, and where
// the mouse takes it.
struct TTick {
    TPoint From, To;
    TRect Bounds;
    TRect HitArea;
};

enum TTickKind { TickXTop, TickXBottom, TickYLeft, TickYRight, TickZLeft, TickZRight };

struct TOverlays {
    TDot Apex;
    std::array<TTick, 6> Ticks; // in the order of TTickKind
    int32_t TickWidth = 2;
    std::optional<TDot> FixedMark;
    std::optional<TDot> ColorMark;
};

TOverlays OverlaysOf(const TCubeState& Scene);

// The dot the scene draws at Centre, sized for its screen.
TDot DotAt(const TCubeState& Scene, TPoint Centre);
