// Which pixels of a row the shaded fill of a convex polygon writes for certain, whatever its
// rounding: a part of the picture drawn anew need not be whitened where the fill covers it.
#pragma once

#include "geometry/Matrix.h"

#include <cstdint>
#include <span>
#include <vector>

// Columns First to Last of one row, in view coordinates; none where First > Last.
struct TColumnRange {
    int32_t First = 0, Last = -1;
    bool Empty() const { return First > Last; }
};

// The rows of FillPolygon's fill of a convex polygon.
class TSurelyFilled {
  public:
    explicit TSurelyFilled(std::span<const TVect> Points);

    // The columns of view row Y that the fill writes: those more than a pixel inside the
    // polygon's left and right edges. Rows within a pixel of its top or bottom get none.
    TColumnRange Row(int32_t Y) const;

  private:
    struct TEdge {
        double Top, Bottom, X, Slope; // X at Top, and its change per row
    };
    std::vector<TEdge> Edges;
    double Top = 0, Bottom = -1;
};
