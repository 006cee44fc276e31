#include "ui/FoCube.h"

#include "interaction/Animation.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "render/CubeIcon.h"
#include "ui/ColorText.h"
#include "ui/MultEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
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

TFoCube::TFoCube(QWidget* Parent) : QWidget(Parent) {
    CreateControls();
    FormCreate();
}

TFoCube::~TFoCube() {
    FormDestroy();
}

void TFoCube::CreateControls() {
    setWindowTitle(QStringLiteral("Schnitte durch den RGB-Farbwürfel mit HSL-Werten  (F1: Hilfe)"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    QIcon icon;
    for (const int size : {32, 64, 256})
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
        BxBigMouseMove(e->buttons(), p.x(), p.y());
    };
    BxBig->OnPaint = [this] { BxBigPaint(); };

    Panel = new TPanel(this, false);
    Panel->setGeometry(680, 0, 105, 563);
    Panel->OnClick = [this] { PanelClick(); };

    BxAkt = new TPaintBox(Panel);
    BxAkt->setGeometry(4, 168, 93, 97);
    BxAkt->OnPaint = [this] { BxAktPaint(); };
    BxAkt->OnDblClick = [this] { BxAktDblClick(); };
    BxAkt->setAccessibleName(QStringLiteral("Aktuelle Farbe"));

    LaTim = new QLabel(QStringLiteral("LaTim"), Panel);
    LaTim->setGeometry(0, 0, 28, 14);
    LaTim->setVisible(false);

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

    // Inside an edit field the edit's own copy wins, since it takes the key first.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            [this] { CopyColor(); });

    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);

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

    SizeMoveEnd.setSingleShot(true);
    SizeMoveEnd.setInterval(200);
    connect(&SizeMoveEnd, &QTimer::timeout, this, [this] {
        if (geometry() != LastLaidOutGeometry)
            WMExitSizeMove();
    });
}

void TFoCube::FormCreate() {
    Rng.seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    qApp->installEventFilter(this);
    BxBig->Canvas.Pen = TPen{clWhite, TPenStyle::Solid, 1, TPenMode::Copy};
    BxAkt->Canvas.Pen.Style = TPenStyle::Clear;
    InitBaseMatrix();
    BmpCanvas.SetTarget(&Bmp);

    // Centre on the work area, shrunk to it where the window is larger.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const int w = std::min(area.width(), frameGeometry().width()) / 2;
        const int h = std::min(area.height(), frameGeometry().height()) / 2;
        const int cx = (area.left() + area.left() + area.width()) / 2;
        const int cy = (area.top() + area.top() + area.height()) / 2;
        setGeometry(cx - w, cy - h, 2 * w, 2 * h);
    }
    CreateSliderEdits();
    PostLayout();
}

void TFoCube::CreateSliderEdits() {
    const auto make = [this](TPanel* panel, void (TFoCube::*handler)(TMultEdit&), int32_t min,
                             int32_t max, int32_t def, int32_t page, const char* caption) {
        return std::make_unique<TMultEdit>(
            panel, [this, handler](TMultEdit& sender) { (this->*handler)(sender); }, min, max, def,
            page, true, QString::fromUtf8(caption));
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

    for (const TMultEdits* group : {&MuRGB, &MuHSL, &MuCub, &MuSch})
        for (const auto& edit : *group) {
            edit->Slider->setAccessibleName(edit->CaptionLabel->text());
            edit->Edit->setAccessibleName(edit->CaptionLabel->text());
        }

    // Tab runs down the right-hand column: colour, check boxes, angles, sections.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    const auto chainGroup = [&chain](const TMultEdits& group) {
        for (const auto& edit : group) {
            chain(edit->Slider);
            chain(edit->Edit);
        }
    };
    chainGroup(MuRGB);
    chainGroup(MuHSL);
    chain(ChGitt);
    chain(ChAnim);
    chainGroup(MuCub);
    chainGroup(MuSch);
}

void TFoCube::CopyColor() {
    QGuiApplication::clipboard()->setText(HexText(SwatchColor));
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

int32_t TFoCube::ZSectionStep() const {
    return MuSch[2] ? MuSch[2]->Value() : 0;
}

void TFoCube::SetZoom(bool DoRedraw, double NewZoom) {
    TCubeState::SetZoom(NewZoom);
    if (DoRedraw)
        Redraw();
}

void TFoCube::AppMessage(QKeyEvent* Key) {
    const bool keypad = Key->modifiers() & Qt::KeypadModifier;
    if (keypad && Key->key() == Qt::Key_Plus) {
        if (ChAnim->isChecked())
            AnimSpeed = ScaledAnimSpeed(AnimSpeed, 2);
        else
            SetZoom(true, std::min(Zoom * 1.04, double(MaxRadius) / EqualRadius));
    } else if (keypad && Key->key() == Qt::Key_Minus) {
        if (ChAnim->isChecked())
            AnimSpeed = ScaledAnimSpeed(AnimSpeed, 0.5);
        else
            SetZoom(true, std::max(Zoom / 1.04, 1.0));
    } else if (Key->key() == Qt::Key_F1) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quaxel"), HelpText, QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } else if (Key->key() == Qt::Key_F2) {
        BigSliders = !BigSliders;
        WMExitSizeMove();
    }
}

bool TFoCube::eventFilter(QObject* Watched, QEvent* Event) {
    // Every key from the window system reaches a top-level window once before the focused
    // control gets it, so the keys act whatever has the focus, also in the help box.
    if (Event->type() == QEvent::KeyPress && Watched->isWindowType()) {
        if (!qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
            AppMessage(static_cast<QKeyEvent*>(Event));
        return false; // the focused control gets the key as well
    }
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (Event->type() == QEvent::Wheel && widget && widget->window() == this) {
        bool handled = false;
        FormMouseWheel(static_cast<QWheelEvent*>(Event)->angleDelta().y(), handled);
        return handled;
    }
    return false;
}

void TFoCube::PanelClick() {
    BigSliders = !BigSliders;
    WMExitSizeMove();
}

void TFoCube::BxAktDblClick() {
    ColorDialog1->setCurrentColor(TCanvas::ToQColor(CurRGB));
    Fixed = true;
    InDialog = true;
    if (ColorDialog1->exec() == QDialog::Accepted) {
        const QColor chosen = ColorDialog1->selectedColor();
        CurRGB = PackColor(chosen.red(), chosen.green(), chosen.blue());
        CurHSL = RGBToHSLColor(CurRGB);
        CalcSchnitteAndShowColor();
        DrawAll();
        QCoreApplication::processEvents();
        SettingColor = false;
        CalcSchnitteAndShowColor();
    }
    InDialog = false;
}

void TFoCube::closeEvent(QCloseEvent* Event) {
    FormClose();
    Event->accept();
}
