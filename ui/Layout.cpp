// The window arranges its controls itself: after the first show, at the end of a user's move or
// resize, after maximising and restoring, and at once when the arrangement switches.
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "ui/FoCube.h"
#include "ui/LayoutPlan.h"
#include "ui/MultEdit.h"
#include "ui/WidgetBounds.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

void MoveInto(QWidget* w, QWidget* parent) {
    if (w->parentWidget() == parent)
        return;
    w->setParent(parent);
    w->show();
}

} // namespace

void TFoCube::WMExitSizeMove() {
    const bool firstLayout = !LaidOut;
    const QSize boxBefore = BxBig->DeviceSize();
    const QSize pictureBefore = Bmp.size();
    const QFontMetrics metrics(font());
    TMultEdit::EditWidth = metrics.horizontalAdvance(QStringLiteral("-180"));
    TMultEdit::EditHeight = metrics.height();
    // The picture has the box's device pixels, so that it is painted sharp on any screen; its
    // labels keep their size on the screen.
    BmpCanvas.Font = font();
    BmpCanvas.Font.setPixelSize(int(std::lround(font().pixelSize() * BxBig->devicePixelRatioF())));
    KeepMinimumSize();
    const TLayoutPlan plan = PlanLayout({TMultEdit::EditWidth, TMultEdit::EditHeight, width(),
                                         height(), BigSliders, ChAnim->height()});

    // A control loses the focus when it is hidden or changes parents; the user's focus stays
    // where it was.
    QWidget* focused = focusWidget();
    SetBounds(Panel, plan.Panel);
    SetBounds(PaZwe, plan.PaZwe);
    PaZwe->setVisible(BigSliders);
    QWidget* column = BigSliders ? static_cast<QWidget*>(PaZwe) : Panel;
    for (QWidget* w : {static_cast<QWidget*>(PaCub), static_cast<QWidget*>(PaSch),
                       static_cast<QWidget*>(ChGitt), static_cast<QWidget*>(ChAnim)})
        MoveInto(w, column);
    ChainTabOrder();
    if (focused && focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
    SetBounds(BxBig, plan.BxBig);
    SetBounds(BxAkt, plan.BxAkt);
    SetBounds(PaRgb, plan.PaRgb);
    SetBounds(PaHsl, plan.PaHsl);
    SetBounds(PaCub, plan.PaCub);
    SetBounds(PaSch, plan.PaSch);
    ChGitt->move(plan.ChGitt.Left, plan.ChGitt.Top);
    ChAnim->move(plan.ChAnim.Left, plan.ChAnim.Top);
    for (int i = 0; i < 3; ++i)
        for (const TMultEdits* group : {&MuRGB, &MuHSL, &MuCub, &MuSch})
            (*group)[i]->PlaceRect(plan.SliderEdit[i]);
    LastLaidOutGeometry = geometry();
    MarkScale = std::max(1, int(std::lround(BxBig->devicePixelRatioF())));
    HitScale = std::max(1, int(std::ceil(BxBig->devicePixelRatioF() - 1e-9)));
    const QSize device = BxBig->DeviceSize();
    CalcViewGeometry(device.width(), device.height());
    // A box of a new size is composed anew, and takes the colour at the centre of its cut; a
    // layout that only moved the window leaves picture and colour alone.
    if (firstLayout || device != boxBefore || Bmp.size() != pictureBefore) {
        Redraw();
        PlaceMarkOfColour();
        TakeColourOfViews();
        // A new picture holds nothing yet: it is composed before any paint can show it, also
        // before the window is first exposed, which at start-up it is about to be.
        if (Bmp.size() != pictureBefore)
            ComposeMarked();
    }
}

// Window managers that honour it keep the window large enough for every control of the present
// arrangement and for the captions of the views; it never asks for more than the work area.
void TFoCube::KeepMinimumSize() {
    const QFontMetrics captions(BmpCanvas.Font);
    const auto widths = [&captions](const char* Left, const char* Middle, const char* Right) {
        return std::array<int32_t, 3>{captions.horizontalAdvance(QString::fromLatin1(Left)),
                                      captions.horizontalAdvance(QString::fromLatin1(Middle)),
                                      captions.horizontalAdvance(QString::fromLatin1(Right))};
    };
    // The captions as the frame puts them in the corners and the middles of the picture.
    const std::array<TCaption, 6> shown = ViewCaptions();
    const std::array<int32_t, 3> top = widths(shown[0].Text, shown[1].Text, shown[2].Text);
    const std::array<int32_t, 3> bottom = widths(shown[3].Text, shown[4].Text, shown[5].Text);
    TMinimumSizeInput in;
    in.EditWidth = TMultEdit::EditWidth;
    in.EditHeight = TMultEdit::EditHeight;
    in.BigSliders = BigSliders;
    in.CheckBoxHeight = std::max(ChGitt->height(), ChAnim->height());
    in.CaptionHeight = MuRGB[0]->CaptionLabel->height();
    in.SliderHeight = 0;
    for (const TMultEdits* group : {&MuRGB, &MuHSL, &MuCub, &MuSch})
        for (const auto& edit : *group)
            in.SliderHeight = std::max(in.SliderHeight, edit->ShortestSlider());
    std::copy(top.begin(), top.end(), in.TopCaptions);
    std::copy(bottom.begin(), bottom.end(), in.BottomCaptions);
    in.ViewCaptionHeight = captions.height();
    in.ViewCaptionGap = captions.horizontalAdvance(QLatin1Char(' '));
    in.PixelRatio = BxBig->devicePixelRatioF();
    const TSize least = MinimumClientSize(in);
    QSize minimum(least.Width, least.Height);
    if (const QScreen* s = screen()) {
        const QSize frame = frameGeometry().size() - size();
        minimum = minimum.boundedTo(s->availableGeometry().size() - frame).expandedTo({0, 0});
    }
    setMinimumSize(minimum);
}

void TFoCube::WMSize(int SizeType) {
    if (SizeType == 2 || (SizeType == 0 && WasMaximized))
        PostLayout();
    WasMaximized = SizeType == 2;
}

void TFoCube::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange)
        WMSize(isMinimized() ? 1 : (isMaximized() ? 2 : 0));
}

void TFoCube::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    SizeMoveEnd.start();
}

void TFoCube::moveEvent(QMoveEvent* Event) {
    QWidget::moveEvent(Event);
    SizeMoveEnd.start();
    CentreOnceFramed();
}

void TFoCube::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    CentreOnceFramed();
    // On another screen, or at another pixel ratio, the picture and the least size are new.
    connect(windowHandle(), &QWindow::screenChanged, this, &TFoCube::PostLayout,
            Qt::UniqueConnection);
}

// Centres the window once more when its frame first becomes known: on some platforms at the first
// show, on a desktop once the window manager has framed the window and moved it into the frame.
void TFoCube::CentreOnceFramed() {
    if (CentredWithFrame || !isVisible() || frameGeometry() == geometry())
        return;
    CentredWithFrame = true;
    QMetaObject::invokeMethod(
        this, [this] { CentreOnWorkArea(); }, Qt::QueuedConnection);
}
