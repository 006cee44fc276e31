// What each of the five views of the drawing box shows, for the tooltip of the view under the
// pointer.
#pragma once

#include "scene/CubeState.h"

#include <QString>

enum class TBoxView { Main, UpperLeft, UpperRight, LowerLeft, LowerRight };

// The view that the box pixel P belongs to, with the pixels that belong to it as far as a
// rectangle can tell: a corner view owns its square outside the main view's circle, the main
// view all the rest of the box, where its captions stand as well.
struct TBoxViewPart {
    TBoxView View = TBoxView::Main;
    TRect Area;
};
TBoxViewPart BoxViewAt(const TCubeState& Scene, TPoint P);

// The view's caption, where it stands, what it shows seen from where, and what its markers do.
QString BoxViewToolTip(TBoxView View);
