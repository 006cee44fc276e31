// The program's icon: the colour cube seen onto its white corner, slightly tilted, painted by the
// program's own fill in its true colours on a transparent background.
#pragma once

#include <QImage>

QImage RenderCubeIcon(int Size);
