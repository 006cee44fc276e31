// The window's state record: angles, cuts, zoom, view geometry, matrices, projected corners,
// the current colour, the section and angle steps and the mouse flags, with the arithmetic that
// only reads and writes these fields. The window derives from it; tests use it on its own.
#pragma once

#include "geometry/Matrix.h"
#include "scene/ColorSpaces.h"
#include "scene/ColorVision.h"
#include "scene/ScreenTypes.h"

#include <QImage>
#include <cstdint>
#include <optional>

struct TCubeState {
    virtual ~TCubeState() = default;

    QImage Bmp; // the 24-bit picture of the whole drawing box, bytes B, G, R
    int32_t BmpStride = 0;
    TPoint BoxCentre;
    TPoint BmpCentre;
    int32_t MainRadius = 0;
    int32_t MaxRadius = 0;
    int32_t EqualRadius = 0;
    double Zoom = 0;
    int32_t BmpWidth = 0, BmpHeight = 0;
    double MainScale = 0;
    double SphereRadius = 0;
    double PosPerStep = 0;
    double PosAtZero = 0;
    TVect MainCorners[8];
    TVect SmallCorners[8];
    TMatrix BaseMatrix;
    TMatrix ViewMatrix;  // view point -> cube point
    TMatrix ViewInverse; // cube point -> view point
    // Back to the cube from the upper views and from the lower x-z and z-y views; set with the
    // transform, read by drawing and picking alike.
    TMatrix TopMatrix;
    TMatrix SideXZMatrix;
    TMatrix SideZYMatrix;
    double Kipp = 0;
    double Dreh = 0; // the slider's angle plus pi
    double Rota = 0;
    bool FromBelow = false;
    bool ApexOk = false;
    double CutZ = 0;
    double Cut[3] = {0, 0, 0};
    // The steps that "x-S", "y-S", "z-S" and "Kipp", "Dreh", "Rota" show. A section's position
    // may lie between steps (it follows the pointer), so the step is kept beside it.
    int32_t SectionStep[3] = {0, 0, 0};
    int32_t AngleStep[3] = {0, 0, 0};
    // The colour dialog is open: nothing takes the centroid colour of the main cut meanwhile.
    bool InDialog = false;
    // The check boxes "Gitter" and "Animation" show these.
    bool Grid = true;
    bool Animating = false;
    TPackedColor CurRGB = 0;
    TPackedColor CurHSL = 0;
    double SmallScale = 0;
    int32_t SmallRadius = 0;
    TPoint CentreUL, CentreUR, CentreLL, CentreLR;
    TRect RectUL, RectUR, RectLL, RectLR;
    bool OverApex = false, DragApex = false, Fixed = false;
    bool OverTickX = false, OverTickY = false, OverTickZL = false, OverTickZR = false;
    bool DragTickX = false, DragTickY = false, DragTickZL = false, DragTickZR = false;
    // Device pixels per logical pixel, whole: dots, ticks and their hit areas keep their size on
    // screens of a higher pixel density, while the picture is drawn at the device's pixels.
    int32_t MarkScale = 1;
    // Device pixels per logical pixel, rounded up: the markers' hit areas are at least as large
    // in logical pixels as they are in marker pixels.
    int32_t HitScale = 1;
    // The dot where a click fixed the colour, and the mark of the colour the panels set, in box
    // pixels; each stays until the view under it changes, and a fixed colour's dot then moves to
    // the colour's place in the main view.
    std::optional<TPoint> FixedMark;
    std::optional<TPoint> ColorMark;
    double FrameTime = 0;
    double AnimSpeed = 0;
    bool LaidOut = false;
    TPackedColor SwatchColor = 0;
    bool WasMaximized = false;
    bool BigSliders = false;
    // How the views are shown: as seen with normal colour vision or simulated for another.
    TColorVision ColorVision = TColorVision::Normal;

    // False while the drawing box is too small for the view formulas (they would divide by
    // zero); nothing is then drawn or picked until a layout gives a large enough box.
    bool GeometryUsable = false;

    // The fixed base orientation: the grey diagonal along the depth axis, white towards the viewer.
    void InitBaseMatrix();

    // From the drawing box's client size: centres, the picture's size, the radii; the first zoom,
    // or a fresh one where the zoom kept from another box leaves nothing to draw.
    void CalcViewGeometry(int32_t ClientWidth, int32_t ClientHeight);

    // From the zoom: main radius, corner views, scales, the section step mapping; then the
    // transform. The redraw that a zoom key asks for is the window's business.
    void SetZoom(double NewZoom);
    // The largest zoom the keys may set, MaxRadius / EqualRadius. A box too small for the
    // formulas has no bound (an infinite, NaN or zero quotient); the zoom then stays as it is.
    double ZoomBound() const {
        return EqualRadius >= 1 && MaxRadius >= 1 ? double(MaxRadius) / EqualRadius : Zoom;
    }

    double StepToPos(double Step) const;
    // A whole number that always fits a 32-bit integer (NaN gives 0).
    double PosToStep(double Pos) const;

    // From the angles: view matrices and projected corners. Ignored before the first layout.
    void CalcTransform();

    // The lower views' own coordinates from the main view's, at the small views' Scale: the cube
    // seen from below (x-z) and from the right (z-y).
    static TMatrix SideXZView(double Scale);
    static TMatrix SideZYView(double Scale);

    static TRect CircleRect(TPoint Centre, int32_t Radius);

    // The four corners of face i (in face table order), taken from SmallCorners.
    void GetFace(int i, TVect Q[4]) const;
};
