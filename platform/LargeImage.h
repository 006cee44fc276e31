// Pictures of a megabyte and more, in memory the system may map in large pages: the first frame
// after a new size then writes to a few dozen fresh pages instead of thousands.
#pragma once

#include <QImage>

// An image of Size in Format whose pixels are not yet written; a null image for an empty size.
QImage LargeImage(QSize Size, QImage::Format Format);
