// The window and the clipboard: the current colour out as "#RRGGBB", "rgb()" or "hsl()" and in
// from any text that names a colour, the drawing box out as a picture.
#include "platform/PaintBox.h"
#include "ui/ColorText.h"
#include "ui/CssColorText.h"
#include "ui/FoCube.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolTip>

namespace {

// Long enough to read the note, short enough not to stand in the way.
constexpr int NoteMilliseconds = 2500;

} // namespace

void TFoCube::CopyColor() {
    QGuiApplication::clipboard()->setText(HexText(SwatchColor));
}

void TFoCube::CopyColorAsRGB() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(CssRgbText(SwatchColor)));
}

void TFoCube::CopyColorAsHSL() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(CssHslText(SwatchColor)));
}

std::optional<TPastedColor> TFoCube::ColorInClipboard() const {
    return ColorFromText(QGuiApplication::clipboard()->text().toStdString());
}

// As setting the three RGB slider-edits would: the sections move through the colour, the side
// views follow. Text that names no colour changes nothing.
void TFoCube::PasteColor() {
    const std::optional<TPastedColor> colour = ColorInClipboard();
    if (!colour) {
        ShowPasteNote(QStringLiteral("Kein Farbtext in der Zwischenablage"));
        return;
    }
    if (PasteNote)
        PasteNote->hide();
    NoteStep();
    TranslucentPaste = colour->Alpha < 1 ? colour : std::nullopt;
    CurRGB = colour->Rgb;
    CurHSL = RGBToHSLColor(CurRGB);
    CalcSchnitteAndShowColor();
    Fixed = true; // the pointer must not replace it at once
}

std::optional<double> TFoCube::IgnoredAlpha() const {
    if (TranslucentPaste && TranslucentPaste->Rgb == SwatchColor)
        return TranslucentPaste->Alpha;
    return std::nullopt;
}

// Beside the swatch, over the picture, in the colours of a tooltip. A child of the window, so it
// never takes the focus, and the pointer reaches what lies below it.
void TFoCube::ShowPasteNote(const QString& Text) {
    if (!PasteNote) {
        PasteNote = new QLabel(this);
        PasteNote->setPalette(QToolTip::palette());
        PasteNote->setAutoFillBackground(true);
        PasteNote->setBackgroundRole(QPalette::ToolTipBase);
        PasteNote->setForegroundRole(QPalette::ToolTipText);
        PasteNote->setFrameShape(QFrame::Box);
        PasteNote->setMargin(3);
        PasteNote->setAttribute(Qt::WA_TransparentForMouseEvents);
        PasteNoteTimer.setSingleShot(true);
        connect(&PasteNoteTimer, &QTimer::timeout, PasteNote, &QWidget::hide);
    }
    PasteNote->setText(Text);
    PasteNote->adjustSize();
    const QRect swatch(BxAkt->mapTo(this, QPoint()), BxAkt->size());
    PasteNote->move(std::max(0, swatch.left() - 4 - PasteNote->width()),
                    swatch.center().y() - PasteNote->height() / 2);
    PasteNote->raise();
    PasteNote->show();
    PasteNoteTimer.start(NoteMilliseconds);
    QAccessibleEvent alert(PasteNote, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TFoCube::CopyPicture() {
    QGuiApplication::clipboard()->setImage(BxBig->grab().toImage());
}
