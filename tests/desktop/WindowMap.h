// Where the controls and views of the program's window lie on the screen, worked out from the
// client rectangle the way the window lays itself out, with the scene as it is at start.
#pragma once

#include "scene/CubeState.h"
#include "ui/LayoutPlan.h"

#include <QFont>
#include <QPoint>
#include <QRect>

// The twelve slider-edits, in the order of the column from top to bottom.
enum class TSliderEditId { Rot, Gruen, Blau, Farb, Saetti, Helli, Kipp, Dreh, Rota, XS, YS, ZS };

struct TSliderEditKind {
    const char* Caption;
    int Min, Max, Default, Page;
};
const TSliderEditKind& Kind(TSliderEditId Id);

// The window's font: "Arial" at 11 pixels, which Liberation Sans stands in for.
QFont WindowFont();

class TWindowMap {
  public:
    TWindowMap(const QRect& Client, bool BigSliders);
    // The map after the window has laid itself out anew: the zoom is kept where it still fits.
    TWindowMap After(const QRect& NewClient, bool NewBigSliders) const;

    QRect Client;
    bool BigSliders;
    TLayoutPlan Plan;
    // The view geometry of the drawing box, with the angles, cuts and zoom of a fresh window.
    TCubeState Scene;

    QRect Box() const;
    // A pixel of the drawing box on the screen.
    QPoint InBox(TPoint P) const;
    QPoint MainCentre() const;
    // The cube's white corner in the main view.
    QPoint Apex() const;
    // A point of the drawing box that lies in none of the five views.
    QPoint Background() const;
    // A point of the right-hand column that lies on none of its children in either
    // arrangement: left of the RGB panel.
    QPoint ColumnBackground() const;

    QRect Column() const;       // the right-hand column
    QRect SecondColumn() const; // the column of the big-slider arrangement
    QRect Swatch() const;
    QRect Field(TSliderEditId Id) const;  // the number field
    QRect Slider(TSliderEditId Id) const; // the track bar
    QRect Gitter() const;
    QRect Animation() const;

    // The colour that the main view shows at Offset from its centre; false outside the cube.
    bool MainViewColour(QPoint Offset, TPackedColor& C) const;

  private:
    void Lay();
    QRect InClient(const TBounds& B) const;
    QRect GroupPanel(TSliderEditId Id) const;
    // A check box or group panel placed in the column that holds it in this arrangement.
    QRect InColumnOf(const TBounds& B, bool MovesToSecondColumn) const;
};
