// The program's one window: it owns the scene state, the 24-bit picture and every control, and
// wires the events. Its methods are defined in the folder of their subsystem (render/,
// interaction/, ui/); where the work is pure, they call the pure core.
#pragma once

#include "interaction/Animation.h"
#include "interaction/UndoHistory.h"
#include "interaction/WheelNotches.h"
#include "platform/Canvas.h"
#include "render/OverlayShapes.h"
#include "scene/CubeState.h"
#include "ui/PastedColor.h"

#include <QColorDialog>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <span>

class QCheckBox;
class QKeyEvent;
class QNativeGestureEvent;
class QLabel;
class QPainter;
class QPushButton;
class QRegion;
class QWheelEvent;
class TMultEdit;
class TPaintBox;
class TPanel;
class TScreenColorPicker;
struct TCutView;

using TMultEdits = std::array<std::unique_ptr<TMultEdit>, 3>;

class TFoCube : public QWidget, public TCubeState {
    Q_OBJECT
  public:
    explicit TFoCube(QWidget* Parent = nullptr);
    ~TFoCube() override;

    // Controls of the window, made in ui/FoCube.cpp.
    TPaintBox* BxBig;
    TPanel* Panel;
    TPaintBox* BxAkt;
    QLabel* LaTim;
    QCheckBox* ChGitt;
    QCheckBox* ChAnim;
    QPushButton* BuFoc;
    // Made when first opened: its style's icons cost a good part of the start-up.
    QColorDialog* ColorDialog1 = nullptr;
    TPanel* PaRgb;
    TPanel* PaHsl;
    TPanel* PaCub;
    TPanel* PaSch;
    TPanel* PaZwe;

    TMultEdits MuRGB; // "Rot", "Grün", "Blau"
    TMultEdits MuHSL; // "Farb", "Sätti", "Helli"
    TMultEdits MuSch; // "x-S", "y-S", "z-S"
    TMultEdits MuCub; // "Kipp", "Dreh", "Rota"

    // The canvas of the picture Bmp.
    TCanvas BmpCanvas;

    // The animation's random walk, seeded from the clock at start-up.
    std::mt19937_64 Rng;
    TAnimWalk AnimWalk;
    double Random() { return std::uniform_real_distribution<double>(0, 1)(Rng); }

    // ui/FoCube.cpp.
    // Zoom with an optional redraw of all views; the scene's own SetZoom stays in reach.
    using TCubeState::SetZoom;
    void SetZoom(bool DoRedraw, double NewZoom);

    // Showing the state (ui/Presentation.cpp). Handlers change the state and mark what must be
    // shown anew; one step shows it: at once when nothing was shown for a refresh period, together
    // with all else the same event changes, and otherwise at the next refresh.
    // A whole frame anew: the marks of the colours go with the picture under them.
    void Redraw();
    // The lower views anew, after a move of the x and y sections: Before holds the overlays as
    // they were, whose ticks are repainted away.
    void RedrawSideViews(const TOverlays& Before);
    // The colour in the swatch and the RGB and HSL slider-edits.
    void ShowColor();
    // The step: the section and angle slider-edits and the colour are shown at once, the
    // picture is composed and painted once the window is on the screen.
    void ShowChanges();
    // The step's clock in seconds; tests put a clock of their own here.
    std::function<double()> ShowClock;
    // Pictures composed so far, whole or in part.
    int64_t FramesComposed = 0;

    // Frame composition (render/Frame.cpp): the picture from the state, and the requests for its
    // paint.
    void ComposeFrame();
    void DrawAll();
    void ComposeSideViews(const TOverlays& Before);
    // The parts of the lower views' squares that their cubes can cover; they do not depend on
    // the sections.
    std::array<QRect, 2> SideViewParts() const;
    void WhitenPicture();
    // Within: the parts of the picture where the main section is filled anew.
    void DrawMainCut(std::span<const QRect> Within);
    void DrawCubeViews();
    // Fills the two lower views' sections and draws their edges. Where asked, after a move of
    // the sections, only the pixels of the sections drawn before and of the new ones are
    // whitened and drawn anew. Returns the pixels it drew.
    std::array<QRect, 2> DrawSideCuts(bool WhitenFirst);
    // The pixels that the lower views' sections covered when they were last drawn.
    std::array<QRect, 2> SideSectionsDrawn;
    // Within: the parts of the picture where the labels are drawn anew.
    void DrawLabels(std::span<const QRect> Within);
    struct TCaption {
        const char* Text;
        int X, Y, Align;
        bool operator==(const TCaption&) const = default;
    };
    // The views' captions at their places in the picture: the top row from left to right, then
    // the bottom row.
    std::array<TCaption, 6> ViewCaptions() const;
    // The views' captions in the picture, each moved aside from the markers of Overlays.
    std::array<TCaption, 6> CaptionsAside(const TOverlays& Overlays);
    // The caption below the main view, which names a simulation while one is on.
    const char* MainCaptionBelow() const;
    void ChGittClick();
    // Asks for a repaint of the box pixels R, whose picture or overlays changed.
    void UpdateBoxPart(const TRect& R);
    // The marks that stand on any of Parts, which are composed anew, go (see PlaceMarkOfColour).
    void ForgetMarksOn(std::span<const QRect> Parts);
    void FillPolygon(TPoint Offset, std::span<const TVect> Points, const TMatrix& M);
    void FillPolygonWithin(const QRect& Area, TPoint Offset, std::span<const TVect> Points,
                           const TMatrix& M);
    // False while there is nothing to draw on: no layout yet, or a box too small.
    bool CanDraw() const;

    // Putting the box on the screen (render/BoxPaint.cpp): the part Region (logical pixels) of
    // the picture and the overlays.
    void BxBigPaint(QPainter& Painter, const QRegion& Region);
    // Picture and overlays into the pixels Area of Target, where the box's origin lies at Origin.
    void PutBox(QImage& Target, const QRegion& Area, QPoint Origin) const;

    // Overlays and the swatch (render/Overlays.cpp).
    // The cube's edges, dotted where both faces are turned away from the viewer: those whose
    // normal has a positive component Axis when Flag is set, as every caller asks.
    void DrawEdges(TCanvas& Canvas, TPoint Centre, const TVect Corners[8], int Axis, bool Flag);
    void DrawOutline(TCanvas& Canvas, TPoint Centre, std::span<const TVect> Points);
    // Puts the mark of a fixed colour or of the panels' colour at a box pixel.
    void SetMark(std::optional<TPoint>& Mark, TPoint At);
    void ForgetMarks();
    // After the main view changed (its cut, angles, zoom or size): a fixed colour's dot moves to
    // where the colour lies in the main view, and is not drawn where it lies off the cut.
    void PlaceMarkOfColour();
    // The box pixel of the current colour in the main view, where it lies within half a colour
    // cell's diagonal of the main cut.
    std::optional<TPoint> PlaceOfColour() const;
    void BxAktPaint(QPainter& Painter);

    // Colour picking (interaction/ColorPicking.cpp). A pick at a pixel (DX, DY from the view's
    // centre) gives the colour the fill writes there, also where a line or dot covers it.
    bool ColorAt(const TVect& V, const TMatrix& M, TPackedColor& C) const;
    bool FaceColorAt(int F, int32_t DX, int32_t DY, const TMatrix& M, TPackedColor& C) const;
    bool PickCutView(int32_t DX, int32_t DY, const TCutView& View, TPackedColor& C) const;
    bool PickCubeView(int32_t DX, int32_t DY, bool TurnedAway, TPackedColor& C, double Scale) const;
    void TakeCentroidColor(const TAVect& Poly);
    void TakeCentroidOfMainCut();
    // After an action that changes what the views show (zoom, a new layout, the grid, the wheel,
    // the section and angle slider-edits): with no colour fixed, the colour under a pointer
    // resting over a view, else the centroid's; a fixed colour stays.
    void TakeColourOfViews();
    // The device pixel of the drawing box under the pointer, while the pointer is over it.
    std::optional<QPoint> PointerOverBox() const;
    // Where the pointer last moved over the drawing box, in the window; none once it left.
    std::optional<QPointF> PointerInWindow;

    // Mouse, wheel, pinch and zoom steps (interaction/MouseControl.cpp). Shift is the set of
    // mouse buttons held; X and Y are device pixels of the drawing box.
    void BxBigMouseMove(Qt::MouseButtons Shift, int X, int Y);
    void BxBigMouseDown(Qt::MouseButtons Shift, int X, int Y);
    // A drag ends with the release of the button.
    void BxBigMouseUp();
    // The steps of a move, in this order. Before holds the overlays as they were before the move.
    void HitTest(const TOverlays& Before, int X, int Y);
    void DragApexTo(int X, int Y);
    void DragMarkers(int X, int Y, const TOverlays& Before);
    void FollowPointer(int X, int Y, const TOverlays& Before);
    // True where a view shows a colour at the box pixel.
    bool PickColorAt(int X, int Y);
    // WheelDelta in eighths of a degree, 120 a notch; Handled says whether the window took it.
    void FormMouseWheel(int WheelDelta, bool& Handled);
    // A wheel turn anywhere in the window, added up into whole notches per target: the focused
    // slider or "z-S", or with Ctrl held the zoom. True when it was taken.
    bool WheelTurned(QWheelEvent* Event);
    // A touchpad pinch: each 4 % of scale is a press of keypad plus or minus.
    bool Pinched(QNativeGestureEvent* Event);
    // Steps presses of plus (or, negative, of minus), at most 64 of them.
    void PlusMinusTimes(double Steps);

    // Animation, and closing the window, which ends it (interaction/Animation.cpp). The check
    // box's click starts or stops it.
    void ChAnimClick();
    void StartAnimation();
    void StopAnimation();
    // One turn of the loop without its pending events: every step times Scale, then the frame.
    void AnimationTurn(double Scale);
    // The animation's monotonic clock in seconds; tests put a clock of their own here.
    std::function<double()> AnimClock;
    void FormClose();

    // Start-up, keys and the colour dialog (ui/FoCube.cpp).
    void FormCreate();
    void FormDestroy();
    void AppMessage(QKeyEvent* Key);
    // Keypad plus or minus: zoom in or out, or while the animation runs, double or halve its
    // speed. Ctrl with plus or minus, Ctrl with the wheel and a pinch do the same.
    void PlusMinus(bool Plus);
    void PanelClick();
    void BxAktDblClick();
    static const QString HelpText;
    // Below the help text in the same box: the mouse, the grid, the views' captions and the HSL
    // scale, then the keys beyond the keypad.
    static const QString MouseAndViewsText;
    static const QString MoreKeysText;

    // The clipboard (ui/Clipboard.cpp).
    // The colour shown in the swatch to the clipboard as "#RRGGBB" (Ctrl+C).
    void CopyColor();
    // The same as "rgb(r, g, b)" and as "hsl(h, s%, l%)", from the swatch's menu.
    void CopyColorAsRGB();
    void CopyColorAsHSL();
    // The colour the clipboard's text names, if any.
    std::optional<TPastedColor> ColorInClipboard() const;
    // A colour from the clipboard's text becomes the current colour, fixed (Ctrl+V); any other
    // text changes nothing, and a short note beside the swatch says so.
    void PasteColor();
    // The colour last pasted with an alpha below one: the swatch's tooltip says that the alpha
    // was ignored while it shows that colour.
    std::optional<TPastedColor> TranslucentPaste;
    std::optional<double> IgnoredAlpha() const;
    void ShowPasteNote(const QString& Text);
    // Made when first shown; hidden by its timer.
    QLabel* PasteNote = nullptr;
    QTimer PasteNoteTimer;
    // The drawing box as shown, at device pixels, to the clipboard (Ctrl+Shift+C).
    void CopyPicture();

    // A colour from anywhere on the screen (ui/ScreenColor.cpp).
    // Becomes the current colour, fixed, as a pasted one does (F4); where the desktop offers no
    // picker, the note beside the swatch says so.
    void PickScreenColor();
    void TakeScreenColor(QColor Colour);
    std::unique_ptr<TScreenColorPicker> ScreenPicker;

    // Layout (ui/Layout.cpp).
    void WMExitSizeMove();
    void WMSize(int SizeType); // 0 restored, 1 minimised, 2 maximised

    // Parameter panels (ui/Panels.cpp).
    void MuRGBChange(TMultEdit& Sender);
    void MuHSLChange(TMultEdit& Sender);
    void MuSchChange(TMultEdit& Sender);
    void MuCubChange(TMultEdit& Sender);
    void CalcSchnitteAndShowColor();

    // Undo and redo (ui/Undo.cpp).
    TUndoState CurrentUndoState() const;
    // Shows State again as it was: its picture, marks, fields and swatch.
    void RestoreUndoState(const TUndoState& State);
    // Called before a change the user makes on purpose. Changes from one Run (the control they
    // come from; none for a step of its own) make one step while they come in a row, within half
    // a second of each other where Timed.
    void NoteStep(const void* Run = nullptr, bool Timed = true);
    // As NoteStep, where the state before the change is no longer all there to be read.
    void NoteStepFrom(const TUndoState& Before, const void* Run = nullptr, bool Timed = true);
    // Before the change a slider-edit reports.
    void NoteStepOf(const TMultEdit& Sender);
    void Undo();
    void Redo();
    TUndoHistory History;
    // The state before the animation started: its whole run is one step.
    std::optional<TUndoState> BeforeAnimation;

    // The reference colour to compare with (ui/Reference.cpp).
    std::optional<TPackedColor> Reference;
    // Ctrl+R: the current colour becomes the reference.
    void TakeReference();
    // Ctrl+Shift+R.
    void ForgetReference();
    // Ctrl+Alt+R: the reference becomes the current colour, fixed, as a pasted one.
    void SwapWithReference();
    // Ctrl+Alt+C: "#CURRENT #REFERENCE ΔE00 n.nn" to the clipboard.
    void CopyComparison();
    // Shift+F10: the context menu of the control with the focus, as the Menu key opens it; with
    // no control of the column focused, the drawing box's.
    void ShowContextMenuOfFocus();

    // How the views are shown (ui/ColorVisionMenu.cpp). The picture stays true; the screen, the
    // caption below the main view and the swatch's right quarter show the simulation.
    void ShowColorVision(TColorVision Vision);
    // The drawing box's menu of the five ways to see, opened at the screen point At.
    void ShowBoxMenu(QPoint At);
    bool ColumnHasFocus() const;

  protected:
    // ui/FoCube.cpp.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // ui/Layout.cpp.
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

  private:
    // ui/FoCube.cpp.
    void CreateControls();
    void CreateSliderEdits();
    void ChainTabOrder();
    void CentreOnWorkArea();
    void PostLayout();
    // ui/Reference.cpp.
    void CreateStepAndReferenceActions();
    void ShowSwatchMenu(QPoint At);
    // ui/ColorVisionMenu.cpp.
    void CreateBoxMenu();
    // ui/ScreenColor.cpp.
    void CreateScreenPicker();
    // ui/Layout.cpp.
    void CentreOnceFramed();
    void KeepMinimumSize();
    // Set once the window manager's frame was known and the window centred with it.
    bool CentredWithFrame = false;
    // ui/Presentation.cpp.
    enum TShowParts : unsigned { ShowWholeFrame = 1, ShowSideViews = 2, ShowColour = 4 };
    void AskToShow(unsigned Parts);
    // Composes the picture that is marked, on the screen or not.
    void ComposeMarked();
    // Writes the colour into the swatch and the slider-edits.
    void PutColorOnScreen();
    unsigned PendingParts = 0;
    // The overlays on the screen when the lower views were first marked.
    TOverlays OverlaysShown;
    double LastShown = -1e300;
    // Input events the window system delivered to a window of the program, and the one whose
    // changes were last shown at once: the rest of its changes are shown at once as well.
    int64_t InputEvents = 0;
    int64_t ShownAtOnceIn = -1;
    QTimer ShowTimer;
    // interaction/Animation.cpp: the loop that turns the cube while Animating holds.
    void RunAnimation();
    bool AnimationLoopRuns = false;
    // interaction/MouseControl.cpp.
    TMultEdit* WheelTarget() const;
    TWheelNotches WheelNotches;
    double PinchSteps = 0;
    // The end of a user's move or resize, which the toolkit does not report.
    QTimer SizeMoveEnd;
    QRect LastLaidOutGeometry;
};
