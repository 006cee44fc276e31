/*
 * Predicts screen positions by running the program's own PlanLayout and CalcViewGeometry on a
 * client rectangle. Lay() stores both results in Plan and Scene, and the accessors shift the
 * planned bounds step by step: from panel to column, from column to client area, from there to the
 * screen. Lay() has to run again whenever Client or BigSliders changes, as the constructor and
 * After() see to. The inner parts of a slider-edit are measured on a real TMultEdit.
 */
#include "WindowMap.h"

#include "ui/MultEdit.h"

#include <QFontMetrics>
#include <QWidget>
#include <cmath>

namespace {

// Indexed by TSliderEditId, so the rows must keep the order of that enum: Dreh is 7 and gets -180
// to 180, default 0, page 15.
constexpr TSliderEditKind Kinds[] = {
    {"Rot", 0, 255, 128, 16},  {"Grün", 0, 255, 128, 16},  {"Blau", 0, 255, 128, 16},
    {"Farb", 0, 240, 0, 10},   {"Sätti", 0, 240, 120, 15}, {"Helli", 0, 240, 120, 15},
    {"Kipp", 0, 180, 0, 10},   {"Dreh", -180, 180, 0, 15}, {"Rota", -180, 180, 0, 15},
    {"x-S", -180, 180, 0, 15}, {"y-S", -180, 180, 0, 15},  {"z-S", -180, 180, 0, 15}};

// The check boxes keep their designed sizes in both arrangements.
constexpr QSize GitterSize(47, 17), AnimationSize(77, 17);

QRect ToRect(const TBounds& B) {
    return QRect(B.Left, B.Top, B.Width, B.Height);
}

// Where a slider-edit puts its number field and its track bar inside its box: a real one,
// placed in a hidden panel with the window's font.
struct TSliderEditParts {
    QRect Field, Slider;
};
// The result is relative to the panel that would hold the edit. The edit is declared after the
// panel and so is destroyed before it.
TSliderEditParts PlaceSliderEdit(const TBounds& Box) {
    QWidget panel;
    panel.setFont(WindowFont());
    TMultEdit edit(
        &panel, [](TMultEdit&) {}, 0, 255, 128, 16, true, QStringLiteral("Rot"));
    const QFontMetrics metrics(WindowFont());
    // These two are static, shared by all edits, and are set before Place() to the same measures
    // that Lay() hands to PlanLayout.
    TMultEdit::EditWidth = metrics.horizontalAdvance(QStringLiteral("-180"));
    TMultEdit::EditHeight = metrics.height();
    edit.Place(Box.Left, Box.Top, Box.Width, Box.Height);
    return {edit.Edit->geometry(), edit.Slider->geometry()};
}

} // namespace

const TSliderEditKind& Kind(TSliderEditId Id) {
    return Kinds[int(Id)];
}

QFont WindowFont() {
    QFont font(QStringLiteral("Arial"));
    // A size in pixels keeps the text measures independent of the screen's resolution in dots per
    // inch.
    font.setPixelSize(11);
    return font;
}

TWindowMap::TWindowMap(const QRect& Client, bool BigSliders)
    : Client(Client), BigSliders(BigSliders) {
    Scene.InitBaseMatrix();
    Lay();
}

// Copies the whole map, so that CalcViewGeometry starts from the present Scene; a newly
// constructed map would start from InitBaseMatrix() instead.
TWindowMap TWindowMap::After(const QRect& NewClient, bool NewBigSliders) const {
    TWindowMap map = *this;
    map.Client = NewClient;
    map.BigSliders = NewBigSliders;
    map.Lay();
    return map;
}

void TWindowMap::Lay() {
    const QFontMetrics metrics(WindowFont());
    // "-180" is the longest number in the ranges of Kinds.
    const int editWidth = metrics.horizontalAdvance(QStringLiteral("-180"));
    Plan = PlanLayout({editWidth, metrics.height(), Client.width(), Client.height(), BigSliders,
                       AnimationSize.height()});
    // Needs the new Plan, as the views are fitted to the drawing box just planned.
    Scene.CalcViewGeometry(Plan.BxBig.Width, Plan.BxBig.Height);
}

QRect TWindowMap::InClient(const TBounds& B) const {
    return ToRect(B).translated(Client.topLeft());
}

QRect TWindowMap::Box() const {
    return InClient(Plan.BxBig);
}

QPoint TWindowMap::InBox(TPoint P) const {
    return Box().topLeft() + QPoint(P.X, P.Y);
}

QPoint TWindowMap::MainCentre() const {
    return InBox(Scene.BoxCentre);
}

QPoint TWindowMap::Apex() const {
    const TVect& apex = Scene.MainCorners[7];
    return MainCentre() + QPoint(int(std::lround(apex.x)), int(std::lround(apex.y)));
}

QPoint TWindowMap::Background() const {
    // Halfway down the left edge, between the two left-hand views.
    return InBox({2, Scene.BoxCentre.Y});
}

QPoint TWindowMap::ColumnBackground() const {
    return Column().topLeft() + QPoint(Plan.PaRgb.Left / 2, Plan.PaRgb.Top + Plan.PaRgb.Height / 2);
}

QRect TWindowMap::Column() const {
    return InClient(Plan.Panel);
}

QRect TWindowMap::SecondColumn() const {
    return InClient(Plan.PaZwe);
}

QRect TWindowMap::Swatch() const {
    return ToRect(Plan.BxAkt).translated(Column().topLeft());
}

// Only a child that moves, in the big-slider arrangement, is measured from the second column;
// otherwise the first one counts.
QRect TWindowMap::InColumnOf(const TBounds& B, bool MovesToSecondColumn) const {
    const QRect column = BigSliders && MovesToSecondColumn ? SecondColumn() : Column();
    return ToRect(B).translated(column.topLeft());
}

// Three consecutive ids share a panel: Helli is 5, and 5 / 3 = 1 picks PaHsl; ZS is 11 and falls
// to the default.
QRect TWindowMap::GroupPanel(TSliderEditId Id) const {
    switch (int(Id) / 3) {
    case 0:
        return InColumnOf(Plan.PaRgb, false);
    case 1:
        return InColumnOf(Plan.PaHsl, false);
    case 2:
        return InColumnOf(Plan.PaCub, true);
    default:
        return InColumnOf(Plan.PaSch, true);
    }
}

// The remainder is the place within the group: Helli has 5 % 3 = 2, the third. The four panels
// share these three placements.
QRect TWindowMap::Field(TSliderEditId Id) const {
    return PlaceSliderEdit(Plan.SliderEdit[int(Id) % 3]).Field.translated(GroupPanel(Id).topLeft());
}

QRect TWindowMap::Slider(TSliderEditId Id) const {
    return PlaceSliderEdit(Plan.SliderEdit[int(Id) % 3])
        .Slider.translated(GroupPanel(Id).topLeft());
}

QRect TWindowMap::Gitter() const {
    return InColumnOf({Plan.ChGitt.Left, Plan.ChGitt.Top, GitterSize.width(), GitterSize.height()},
                      true);
}

QRect TWindowMap::Animation() const {
    return InColumnOf(
        {Plan.ChAnim.Left, Plan.ChAnim.Top, AnimationSize.width(), AnimationSize.height()}, true);
}

// Takes Offset as a point at depth CutZ in the view and turns it with ViewMatrix into the position
// whose colour PosToRGB looks up.
bool TWindowMap::MainViewColour(QPoint Offset, TPackedColor& C) const {
    return PosToRGB(MatVect(Scene.ViewMatrix, MakeVect(Offset.x(), Offset.y(), Scene.CutZ)), C);
}
