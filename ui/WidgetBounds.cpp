/*
 * Positions pass unchanged; a width of -5 becomes 0.
 */
#include "ui/WidgetBounds.h"

#include <QWidget>
#include <algorithm>

void SetBounds(QWidget* W, const TBounds& B) {
    W->setGeometry(B.Left, B.Top, std::max(B.Width, 0), std::max(B.Height, 0));
}
