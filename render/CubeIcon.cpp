#include "render/CubeIcon.h"

#include "render/ShadedFill.h"
#include "scene/CubeState.h"
#include "scene/SectionPolygon.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// The faces turned towards the viewer, filled onto a grey background of the given byte.
QImage FrontFaces(TCubeState& cube, int Size, uint8_t Background) {
    QImage picture(Size, Size, QImage::Format_BGR888);
    std::memset(picture.bits(), Background, size_t(picture.sizeInBytes()));
    const TPixelView view{picture.bits(), picture.bytesPerLine(), Size, Size};
    TVect face[4], corners[4];
    for (int f = 0; f < 6; ++f) {
        cube.GetFace(f, face);
        if (FaceFacing(face, 2, true))
            continue;
        for (int k = 0; k < 4; ++k)
            corners[k] = VectScale(face[k], 1 / cube.SmallScale);
        FillPolygon(view, TPoint{Size / 2, Size / 2}, corners, cube.ViewMatrix);
    }
    return picture;
}

} // namespace

QImage RenderCubeIcon(int Size) {
    TCubeState cube;
    cube.InitBaseMatrix();
    cube.CalcViewGeometry(Size, Size);
    // The cube's corners reach one pixel short of the icon's edge.
    const double wanted = (Size / 2.0 - 1) / (std::sqrt(3.0) * 128) * 226;
    cube.SetZoom(wanted / cube.EqualRadius);
    cube.Kipp = 0.45;
    cube.Dreh = std::numbers::pi + 0.35;
    cube.CalcTransform();

    // A pixel is the cube's where a black and a white background give the same colour.
    const QImage onBlack = FrontFaces(cube, Size, 0x00);
    const QImage onWhite = FrontFaces(cube, Size, 0xFF);
    QImage icon(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y) {
        const uchar* black = onBlack.constScanLine(y);
        const uchar* white = onWhite.constScanLine(y);
        auto* pixel = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < Size; ++x, black += 3, white += 3)
            pixel[x] = std::memcmp(black, white, 3) == 0 ? qRgb(black[2], black[1], black[0])
                                                         : qRgba(0, 0, 0, 0);
    }
    return icon;
}
