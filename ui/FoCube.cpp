#include "ui/FoCube.h"

#include "interaction/Animation.h"
#include "platform/Accessibility.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/ScreenColorPicker.h"
#include "render/CubeIcon.h"
#include "ui/ColorText.h"
#include "ui/ColorVisionText.h"
#include "ui/HelpBox.h"
#include "ui/MultEdit.h"
#include "ui/SliderEditDescriptions.h"
#include "ui/ViewToolTips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <chrono>

const QString TFoCube::HelpText =
    QStringLiteral("Den RGB-Farbwürfel wollte ich schon lange sehen.\n"
                   "Das HSL-Farbmodell wird ebenfalls unterstützt\".\n"
                   "\n"
                   "Ohne Streifen ist er nur bei \"True Color\".\n"
                   "\n"
                   "Links oben: \tBlick in den Würfel.\n"
                   "Rechts oben: \tBlick auf den Würfel.\n"
                   "Hauptbild: \tSchnitt x-y bei z-Hoch.\n"
                   "Links unten: \tSchnitt x-z bei y-Maus.\n"
                   "Rechts unten: \tSchnitt z-z bei x-Maus.\n"
                   "\n"
                   "Zur Bedienung:\n"
                   "Mausclick fixiert oder löst Farbe.\n"
                   "An dem Spitzenpunkt kann man ziehen,\n"
                   "und auch an den Schnittmarkierungen.\n"
                   "Doppelklick auf Eingabefeld setzt zurück.\n"
                   "+/- macht Hauptbild größer/kleiner.\n"
                   "+/- macht Animation schneller/langsamer.\n"
                   "F2  macht Schieberegler größer/kleiner.\n"
                   "\n"
                   "Viel Spaß\t\tVorlandt");

const QString TFoCube::MouseAndViewsText =
    QStringLiteral("Maus und Ansichten:\n"
                   "Mauszeiger: \tdie Farbe unter ihm wird die aktuelle;\n"
                   "\t\tüber dem Hauptbild folgen ihm die Schnitte x und y.\n"
                   "Mausklick: \tfixiert die Farbe, ein zweiter Klick löst sie.\n"
                   "Mausrad: \tbewegt den Schieberegler mit dem Fokus,\n"
                   "\t\tsonst den Schnitt z (z-S).\n"
                   "„Gitter“: \tzeigt die Kanten des Würfels und die Umrisse\n"
                   "\t\tseiner Flächen, verdeckte Kanten gepunktet.\n"
                   "U, O, S: \tU:x-y Blick in den Würfel, auf die abgewandten\n"
                   "\t\tFlächen; O:x-y Blick auf den Würfel, auf die\n"
                   "\t\tzugewandten; S Schnitt. x-y, x-z, z-y: die Achsen\n"
                   "\t\tder Ansicht nach rechts und nach unten.\n"
                   "HSL-Skala: \tFarbton, Sättigung und Helligkeit laufen von 0\n"
                   "\t\tbis 240; 240 entspricht 360° bzw. 100 %. Der\n"
                   "\t\tFarbdialog zählt den Farbton von 0 bis 359.\n"
                   "Hinweise: \tder Mauszeiger auf einem Regler oder einer\n"
                   "\t\tAnsicht zeigt, was sie bedeuten.");

const QString TFoCube::MoreKeysText =
    QStringLiteral("Weitere Tasten:\n"
                   "Kopieren: \tStrg+C kopiert die Farbe als #RRGGBB,\n"
                   "\t\tStrg+Umsch+C das Bild.\n"
                   "Einfügen: \tStrg+V fixiert die Farbe aus #RRGGBB, #RGB,\n"
                   "\t\tRRGGBB, r, g, b oder r g b, rgb(), hsl()\n"
                   "\t\tund einem CSS-Farbnamen wie orange.\n"
                   "Vergrößern: \tStrg und +/-, Strg+Mausrad oder Zoomgeste\n"
                   "\t\twie +/- auf dem Ziffernblock.\n"
                   "Farbfeld: \tEingabe, Leertaste öffnet den Farbdialog.\n"
                   "Bildschirm: \tF4 nimmt eine Farbe vom Bildschirm, auch\n"
                   "\t\taußerhalb des Fensters; Esc bricht ab.\n"
                   "Kontextmenü: \tUmsch+F10 oder die Menütaste öffnet das\n"
                   "\t\tMenü dessen, was den Fokus hat.\n"
                   "Farbsehen: \tF3 oder das Menü des Bildes zeigt die Ansichten\n"
                   "\t\twie bei Protanopie, Deuteranopie, Tritanopie\n"
                   "\t\toder Achromatopsie; Farbwerte bleiben echt.\n"
                   "Rückgängig: \tStrg+Z, wiederherstellen mit Strg+Umsch+Z\n"
                   "\t\toder Strg+Y.\n"
                   "Referenz: \tStrg+R nimmt die Farbe als Referenz,\n"
                   "\t\tStrg+Umsch+R vergisst sie, Strg+Alt+R tauscht\n"
                   "\t\tsie mit der Farbe, Strg+Alt+C kopiert beide\n"
                   "\t\tmit ΔE 2000; auch im Menü des Farbfelds.");

TFoCube::TFoCube(QWidget* Parent) : QWidget(Parent) {
    CreateControls();
    FormCreate();
}

TFoCube::~TFoCube() {
    FormDestroy();
}

void TFoCube::CreateControls() {
    InstallAccessibility();
    setWindowTitle(QStringLiteral("Schnitte durch den RGB-Farbwürfel mit HSL-Werten  (F1: Hilfe)"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    // Desktops take larger icons from the installed theme; the window's own stay small, as each
    // is painted at start.
    QIcon icon;
    for (const int size : {32, 64})
        icon.addPixmap(QPixmap::fromImage(RenderCubeIcon(size)));
    setWindowIcon(icon);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setGeometry(205, 106, 792, 573);

    BxBig = new TPaintBox(this);
    BxBig->setGeometry(56, 148, 483, 409);
    BxBig->setMouseTracking(true);
    BxBig->OnMouseDown = [this](QMouseEvent* e) {
        const QPoint p = BxBig->DevicePos(e);
        BxBigMouseDown(e->buttons() | e->button(), p.x(), p.y());
    };
    BxBig->OnMouseMove = [this](QMouseEvent* e) {
        const QPoint p = BxBig->DevicePos(e);
        // The middle of the device pixel, so that the same pixel is found from it again.
        PointerInWindow =
            BxBig->mapTo(this, (QPointF(p) + QPointF(0.5, 0.5)) / BxBig->devicePixelRatioF());
        BxBigMouseMove(e->buttons(), p.x(), p.y());
    };
    BxBig->OnMouseUp = [this](QMouseEvent*) { BxBigMouseUp(); };
    BxBig->OnLeave = [this] { PointerInWindow.reset(); };
    BxBig->OnPaint = [this](QPainter& Painter, const QRegion& Region) {
        BxBigPaint(Painter, Region);
    };
    BxBig->ToolTipAt = [this](QPoint P) -> TPaintBox::TToolTipPart {
        if (!CanDraw())
            return {};
        const TBoxViewPart part = BoxViewAt(*this, {P.x(), P.y()});
        const TRect& a = part.Area;
        return {BoxViewToolTip(part.View),
                QRect(a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top)};
    };

    Panel = new TPanel(this, false);
    Panel->setGeometry(680, 0, 105, 563);
    Panel->OnClick = [this] { PanelClick(); };

    BxAkt = new TPaintBox(Panel);
    BxAkt->setGeometry(4, 168, 93, 97);
    BxAkt->OnPaint = [this](QPainter& Painter, const QRegion&) { BxAktPaint(Painter); };
    BxAkt->OnDblClick = [this] { BxAktDblClick(); };
    // Reached with Tab after the RGB panel; Enter or Space opens the colour dialog.
    BxAkt->setFocusPolicy(Qt::TabFocus);
    BxAkt->OnActivate = [this] { BxAktDblClick(); };
    BxAkt->setAccessibleName(QStringLiteral("Aktuelle Farbe"));
    BxAkt->ToolTipText = [this] {
        return SwatchToolTip(SwatchColor, CurHSL, Reference, IgnoredAlpha()) +
               SimulatedColorLine(ColorVision, SwatchColor);
    };

    LaTim = new QLabel(QStringLiteral("LaTim"), Panel);
    LaTim->setGeometry(0, 0, 28, 14);
    LaTim->setVisible(false);
    HideFromAssistiveTools(LaTim);

    ChGitt = new QCheckBox(QStringLiteral("Gitter"), Panel);
    ChGitt->setGeometry(0, 0, 47, 17);
    ChGitt->setChecked(true);
    ChGitt->setAccessibleName(ChGitt->text());
    connect(ChGitt, &QCheckBox::toggled, this, [this] { ChGittClick(); });

    ChAnim = new QCheckBox(QStringLiteral("Animation"), Panel);
    ChAnim->setGeometry(48, 0, 77, 17);
    ChAnim->setAccessibleName(ChAnim->text());
    connect(ChAnim, &QCheckBox::toggled, this, [this] { ChAnimClick(); });

    // Never seen: it only takes the keyboard focus away from the slider-edits.
    BuFoc = new QPushButton(QStringLiteral("BuFoc"), this);
    BuFoc->setGeometry(260, -100, 75, 25);
    BuFoc->setFocusPolicy(Qt::NoFocus); // out of the tab order; the mouse hands it the focus
    HideFromAssistiveTools(BuFoc);

    // Inside an edit field the edit's own copy and paste win, since it takes the keys first.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            [this] { CopyColor(); });
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this,
            [this] { PasteColor(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this),
            &QShortcut::activated, this, [this] { CopyPicture(); });
    CreateStepAndReferenceActions();
    CreateBoxMenu();
    CreateScreenPicker();

    PaRgb = new TPanel(Panel, true);
    PaRgb->setGeometry(12, 336, 77, 41);
    PaHsl = new TPanel(Panel, true);
    PaHsl->setGeometry(12, 380, 77, 41);
    PaCub = new TPanel(Panel, true);
    PaCub->setGeometry(12, 424, 77, 41);
    PaSch = new TPanel(Panel, true);
    PaSch->setGeometry(12, 468, 77, 41);
    PaZwe = new TPanel(this, false);
    PaZwe->setGeometry(548, 0, 125, 561);
    PaZwe->setVisible(false);

    ShowTimer.setSingleShot(true);
    ShowTimer.setTimerType(Qt::PreciseTimer);
    connect(&ShowTimer, &QTimer::timeout, this, [this] { ShowChanges(); });

    SizeMoveEnd.setSingleShot(true);
    SizeMoveEnd.setInterval(200);
    connect(&SizeMoveEnd, &QTimer::timeout, this, [this] {
        if (geometry() != LastLaidOutGeometry)
            WMExitSizeMove();
    });
}

void TFoCube::FormCreate() {
    Rng.seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    AnimClock = MonotonicSeconds;
    ShowClock = MonotonicSeconds;
    qApp->installEventFilter(this);
    InitBaseMatrix();
    BmpCanvas.SetTarget(&Bmp);

    CentreOnWorkArea();
    CreateSliderEdits();
    ChainTabOrder();
    // What the window focuses when it is first activated; the wheel over the picture then moves
    // the main section, not a slider.
    ChGitt->setFocus();
    PostLayout();
}

// The outer frame is centred on the work area, shrunk to it where the window is larger. Until the
// window manager has framed the window its frame is unknown and counts as none; moveEvent centres
// the window again once the frame is known.
void TFoCube::CentreOnWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    const int frameWidth = outer.width() - client.width();
    const int frameHeight = outer.height() - client.height();
    const int w = std::min(area.width(), outer.width());
    const int h = std::min(area.height(), outer.height());
    resize(std::max(w - frameWidth, 0), std::max(h - frameHeight, 0));
    move(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2);
}

void TFoCube::CreateSliderEdits() {
    const auto make = [this](TPanel* panel, void (TFoCube::*handler)(TMultEdit&), int32_t min,
                             int32_t max, int32_t def, int32_t page, const char* caption) {
        auto edit = std::make_unique<TMultEdit>(
            panel, [this, handler](TMultEdit& sender) { (this->*handler)(sender); }, min, max, def,
            page, true, QString::fromUtf8(caption));
        DescribeSliderEdit(*edit);
        // Typing into a field again later is a step of its own.
        connect(edit->Edit, &QLineEdit::editingFinished, this, [this] { History.EndRun(); });
        return edit;
    };
    MuRGB[0] = make(PaRgb, &TFoCube::MuRGBChange, 0, 255, 128, 16, "Rot");
    MuRGB[1] = make(PaRgb, &TFoCube::MuRGBChange, 0, 255, 128, 16, "Grün");
    MuRGB[2] = make(PaRgb, &TFoCube::MuRGBChange, 0, 255, 128, 16, "Blau");
    MuHSL[0] = make(PaHsl, &TFoCube::MuHSLChange, 0, 240, 0, 10, "Farb");
    MuHSL[1] = make(PaHsl, &TFoCube::MuHSLChange, 0, 240, 120, 15, "Sätti");
    MuHSL[2] = make(PaHsl, &TFoCube::MuHSLChange, 0, 240, 120, 15, "Helli");
    MuSch[0] = make(PaSch, &TFoCube::MuSchChange, -180, 180, 0, 15, "x-S");
    MuSch[1] = make(PaSch, &TFoCube::MuSchChange, -180, 180, 0, 15, "y-S");
    MuSch[2] = make(PaSch, &TFoCube::MuSchChange, -180, 180, 0, 15, "z-S");
    MuCub[0] = make(PaCub, &TFoCube::MuCubChange, 0, 180, 0, 10, "Kipp");
    MuCub[1] = make(PaCub, &TFoCube::MuCubChange, -180, 180, 0, 15, "Dreh");
    MuCub[2] = make(PaCub, &TFoCube::MuCubChange, -180, 180, 0, 15, "Rota");
}

// In each column the keyboard visits "Gitter", "Animation", then the colour panels with the
// swatch between them, the angle and the section panels, each panel's slider-edits left to
// right. A control moved to another parent drops to the end of the toolkit's chain, so each
// arrangement chains anew.
void TFoCube::ChainTabOrder() {
    const std::pair<QWidget*, const TMultEdits*> items[] = {
        {ChGitt, nullptr}, {ChAnim, nullptr}, {PaRgb, &MuRGB}, {BxAkt, nullptr},
        {PaHsl, &MuHSL},   {PaCub, &MuCub},   {PaSch, &MuSch}};
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const QWidget* column : {static_cast<QWidget*>(Panel), static_cast<QWidget*>(PaZwe)})
        for (const auto& [control, group] : items) {
            if (control->parentWidget() != column)
                continue;
            if (!group) {
                chain(control);
                continue;
            }
            for (const auto& edit : *group) {
                chain(edit->Slider);
                chain(edit->Edit);
            }
        }
}

void TFoCube::PostLayout() {
    QMetaObject::invokeMethod(
        this, [this] { WMExitSizeMove(); }, Qt::QueuedConnection);
}

void TFoCube::FormDestroy() {
    qApp->removeEventFilter(this);
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    Bmp = QImage();
}

void TFoCube::SetZoom(bool DoRedraw, double NewZoom) {
    TCubeState::SetZoom(NewZoom);
    if (DoRedraw) {
        Redraw();
        PlaceMarkOfColour();
    }
}

void TFoCube::AppMessage(QKeyEvent* Key) {
    // Qt 6.4's Wayland backend sends keypad keys without the keypad flag; their native keys
    // (KP_Add, KP_Subtract) tell them apart from the main keyboard's.
    constexpr quint32 KeypadAdd = 0xffab, KeypadSubtract = 0xffad;
    const bool keypad = (Key->modifiers() & Qt::KeypadModifier) ||
                        Key->nativeVirtualKey() == KeypadAdd ||
                        Key->nativeVirtualKey() == KeypadSubtract;
    // Most laptops have no keypad: Ctrl with plus (or with =, as browsers take it) and minus.
    const bool control = Key->modifiers() & Qt::ControlModifier;
    const int key = Key->key();
    if ((keypad || control) && (key == Qt::Key_Plus || (control && key == Qt::Key_Equal))) {
        PlusMinus(true);
    } else if ((keypad || control) && key == Qt::Key_Minus) {
        PlusMinus(false);
    } else if (key == Qt::Key_F1) {
        THelpBox box(HelpText + QStringLiteral("\n\n") + MouseAndViewsText +
                         QStringLiteral("\n\n") + MoreKeysText,
                     this);
        box.exec();
    } else if (key == Qt::Key_F2) {
        PanelClick();
    } else if (key == Qt::Key_F3) {
        ShowColorVision(NextColorVision(ColorVision));
    } else if (key == Qt::Key_F4) {
        PickScreenColor();
    }
}

void TFoCube::PlusMinus(bool Plus) {
    PlusMinusTimes(Plus ? 1 : -1);
}

namespace {

bool IsInput(QEvent::Type Type) {
    switch (Type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::NativeGesture:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TFoCube::eventFilter(QObject* Watched, QEvent* Event) {
    // The window system hands each input event to a window first, then the toolkit passes it on
    // to the controls.
    if (Watched->isWindowType() && IsInput(Event->type()))
        ++InputEvents;
    // Back on the screen: the picture that waited is composed before the window paints it.
    if (Event->type() == QEvent::Expose && Watched == windowHandle() && PendingParts)
        ShowChanges();
    // Every key from the window system reaches a top-level window once before the focused
    // control gets it, so the keys act whatever has the focus, also in the help box.
    if (Event->type() == QEvent::KeyPress && Watched->isWindowType()) {
        // While the screen's colour is picked, its grab takes the keys: Escape ends the pick.
        if (!qobject_cast<QColorDialog*>(QApplication::activeModalWidget()) &&
            !ScreenPicker->Active())
            AppMessage(static_cast<QKeyEvent*>(Event));
        return false; // the focused control gets the key as well
    }
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (!widget || widget->window() != this)
        return false;
    if (Event->type() == QEvent::Wheel)
        return WheelTurned(static_cast<QWheelEvent*>(Event));
    if (Event->type() == QEvent::NativeGesture)
        return Pinched(static_cast<QNativeGestureEvent*>(Event));
    return false;
}

// F2 does the same: the other arrangement of the sliders.
void TFoCube::PanelClick() {
    NoteStep();
    BigSliders = !BigSliders;
    WMExitSizeMove();
}

void TFoCube::BxAktDblClick() {
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    ColorDialog1->setCurrentColor(TCanvas::ToQColor(CurRGB));
    const TUndoState before = CurrentUndoState();
    Fixed = true;
    const QScopedValueRollback inDialog(InDialog, true);
    if (ColorDialog1->exec() == QDialog::Accepted) {
        NoteStepFrom(before);
        const QColor chosen = ColorDialog1->selectedColor();
        CurRGB = PackColor(chosen.red(), chosen.green(), chosen.blue());
        CurHSL = RGBToHSLColor(CurRGB);
        // The colour's mark takes the place of any other.
        Redraw();
        ForgetMarks();
        CalcSchnitteAndShowColor();
    }
}

void TFoCube::closeEvent(QCloseEvent* Event) {
    FormClose();
    Event->accept();
}
