// Fills convex polygons that lie in a plane through the cube with the true colour of every pixel:
// each piece's corners go through the view's matrix once, then the channels are interpolated in
// 16.16 fixed point with integer additions only.
//
// Points are view coordinates (x right, y down, in pixels); view pixel (x, y) is picture pixel
// (x + Offset.X, y + Offset.Y). M takes a view point to its cube point; channels 0, 1, 2 become
// red, green and blue as the cube coordinate plus 128. Everything outside the picture is clipped:
// the bytes inside are those an unclipped fill would write. SetUpRows works out each row's span
// and WriteSpan writes its pixels; every kernel gives the same bytes, the defaults are the fastest
// this CPU runs.
#pragma once

#include "geometry/Matrix.h"
#include "render/PixelKernels.h"
#include "render/PixelView.h"
#include "scene/ColorSpaces.h"
#include "scene/ScreenTypes.h"

#include <optional>
#include <span>

// Each fill says whether it wrote any pixel.

// A fan of triangles from Points[0]; fewer than three points draw nothing.
bool FillPolygon(const TPixelView& Pic, TPoint Offset, std::span<const TVect> Points,
                 const TMatrix& M, TSpanWriter WriteSpan = FastestPixelKernels().WriteSpan,
                 TRowSetUp SetUpRows = FastestPixelKernels().SetUpRows);

// Split at the middle point's row into a piece with a pointed top and one with a pointed bottom;
// that row is drawn by both.
bool FillTriangle(const TPixelView& Pic, TPoint Offset, TVect P0, TVect P1, TVect P2,
                  const TMatrix& M, TSpanWriter WriteSpan = FastestPixelKernels().WriteSpan,
                  TRowSetUp SetUpRows = FastestPixelKernels().SetUpRows);

// Rows from round(A.y) to round(C.y) between the edges A-C and B-D; A and B are taken to lie on
// the top row, C and D on the bottom row.
bool FillTrapezoid(const TPixelView& Pic, TPoint Offset, TVect A, TVect B, TVect C, TVect D,
                   const TMatrix& M, TSpanWriter WriteSpan = FastestPixelKernels().WriteSpan,
                   TRowSetUp SetUpRows = FastestPixelKernels().SetUpRows);

// The colour (R, G, B) that FillPolygon of Points with M writes at view pixel Pixel, the last
// write where pieces overlap; nothing where it writes none. It is that fill, clipped to the one
// pixel, so that what is read there is byte for byte what the picture shows.
std::optional<TPackedColor> FilledColorAt(std::span<const TVect> Points, const TMatrix& M,
                                          TPoint Pixel);
