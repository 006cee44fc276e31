// Placing a control at the bounds a layout worked out.
#pragma once

#include "ui/LayoutPlan.h"

class QWidget;

// Qt keeps negative sizes as given; a box too small for the formulas simply shows nothing.
void SetBounds(QWidget* W, const TBounds& B);
