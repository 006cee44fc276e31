/*
 * Maps a box pixel to one of the five views and a view to its German tooltip text. BoxViewAt tries
 * the main circle, then the corner squares, then falls back to the main view, so it has an answer
 * even for a pixel outside the box. Neither function keeps state between calls.
 */
#include "ui/ViewToolTips.h"

TBoxViewPart BoxViewAt(const TCubeState& Scene, TPoint P) {
    const TRect box{0, 0, Scene.BmpWidth, Scene.BmpHeight};
    // In 64 bits, since an offset of 50000 already squares to 2500000000, beyond a 32-bit int.
    const int64_t dx = P.X - Scene.BoxCentre.X, dy = P.Y - Scene.BoxCentre.Y;
    const int64_t radius = Scene.MainRadius;
    // Tested before the squares, so a pixel in both goes to the main view. The rim counts: offsets
    // 60 and 80 meet radius 100 exactly.
    if (dx * dx + dy * dy <= radius * radius)
        return {TBoxView::Main, box};
    const struct {
        TBoxView View;
        const TRect& Square;
    } corners[] = {{TBoxView::UpperLeft, Scene.RectUL},
                   {TBoxView::UpperRight, Scene.RectUR},
                   {TBoxView::LowerLeft, Scene.RectLL},
                   {TBoxView::LowerRight, Scene.RectLR}};
    for (const auto& corner : corners)
        if (corner.Square.Contains(P.X, P.Y))
            return {corner.View, corner.Square};
    return {TBoxView::Main, box};
}

QString BoxViewToolTip(TBoxView View) {
    switch (View) {
    case TBoxView::UpperLeft:
        return QStringLiteral(
            "U:x-y, links oben: Blick in den Würfel, auf seine abgewandten Flächen,\n"
            "von vorn gesehen. Die Marken links und rechts zeigen den Schnitt y (y-S);\n"
            "ziehen verschiebt ihn.");
    case TBoxView::UpperRight:
        return QStringLiteral(
            "O:x-y, rechts oben: Blick auf den Würfel, auf seine zugewandten Flächen,\n"
            "von vorn gesehen. Die Marken oben und unten zeigen den Schnitt x (x-S);\n"
            "ziehen verschiebt ihn.");
    case TBoxView::LowerLeft:
        return QStringLiteral(
            "S:x-z, links unten: Schnitt x-z beim Schnitt y (y-S), von unten gesehen;\n"
            "z zeigt nach oben. Die Marke links zeigt den Schnitt z (z-S);\n"
            "ziehen verschiebt ihn.");
    case TBoxView::LowerRight:
        return QStringLiteral(
            "S:z-y, rechts unten: Schnitt z-y beim Schnitt x (x-S), von rechts gesehen;\n"
            "z zeigt nach links. Die Marke unten zeigt den Schnitt z (z-S);\n"
            "ziehen verschiebt ihn.");
    // Leaves the switch, so the text below also serves a value outside the enumerators.
    case TBoxView::Main:
        break;
    }
    return QStringLiteral("S:x-y, Hauptbild: Schnitt x-y in der Tiefe z (z-S), von vorn gesehen.\n"
                          "Ziehen am Spitzenpunkt, der weißen Ecke, kippt und dreht den Würfel.");
}
