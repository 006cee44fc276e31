#include "ui/MultEdit.h"

#include "ui/WidgetBounds.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The slider stores values negated. -INT32_MIN does not fit in 32 bits; INT32_MAX stands in for
// it, and the slider clamps both to the same end of any range it can hold.
int32_t Negated(int32_t V) {
    return V == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -V;
}

// A line edit keeps 2 pixels free on each side of its text, so "-180" would not fit in a field
// exactly its width and the field would scroll its minus sign out of view. Negative text margins
// give the text the whole field from its left edge on, with room beyond the right edge for the
// cursor.
void ShowWholeNumbers(QLineEdit* Edit) {
    constexpr int InnerMargin = 2, CursorRoom = 6;
    Edit->setTextMargins(-InnerMargin, 0, -(InnerMargin + CursorRoom), 0);
}

// QLineEdit uses a double-click only to select a word, and has no word for Escape; the
// slider-edit wants to hear of both. Without a frame the field would not look editable: under the
// pointer and while it has the focus it shows a tinted background and a light frame, drawn below
// the text so that the digits keep their pixels; at rest it is as plain as the column around it.
class TDblClickEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TDblClickEdit(QWidget* Parent) : QLineEdit(Parent) {
        setFrame(false);
        // The field's own background is painted, when at all, beneath the text.
        QPalette clear = palette();
        clear.setColor(QPalette::Base, Qt::transparent);
        setPalette(clear);
    }

  signals:
    void DblClick();
    void Escaped();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* E) override {
        QLineEdit::mouseDoubleClickEvent(E);
        emit DblClick();
    }
    void keyPressEvent(QKeyEvent* E) override {
        if (E->key() == Qt::Key_Escape)
            emit Escaped();
        QLineEdit::keyPressEvent(E);
    }
    void enterEvent(QEnterEvent* E) override {
        QLineEdit::enterEvent(E);
        update();
    }
    void leaveEvent(QEvent* E) override {
        QLineEdit::leaveEvent(E);
        update();
    }
    void paintEvent(QPaintEvent* E) override {
        if (underMouse() || hasFocus()) {
            QPainter painter(this);
            const QColor highlight = palette().color(QPalette::Highlight);
            painter.fillRect(rect(), Blend(highlight, 0.12));
            // Light, so that the digits stand out from it as from the white around.
            painter.setPen(Blend(highlight, 0.45));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        QLineEdit::paintEvent(E);
    }

  private:
    // Part of C over white.
    static QColor Blend(const QColor& C, double Part) {
        const auto mix = [Part](int Channel) { return int(255 - (255 - Channel) * Part + 0.5); };
        return QColor(mix(C.red()), mix(C.green()), mix(C.blue()));
    }
};

} // namespace

TMultEdit::TMultEdit(QWidget* Parent, std::function<void(TMultEdit&)> OnChange, int32_t Min,
                     int32_t Max, int32_t Default, int32_t PageSize, bool LabelBelow,
                     const QString& Caption)
    : Slider(new TTrackBar(Parent)), Edit(new TDblClickEdit(Parent)),
      CaptionLabel(new QLabel(Parent)), OnChange(std::move(OnChange)), DefaultPos(Negated(Default)),
      LabelBelow(LabelBelow) {
    // Sized while it still follows its text, in the font it inherits; later placing changes only
    // its position and width.
    CaptionLabel->setText(Caption);
    CaptionLabel->adjustSize();
    CaptionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* edit = static_cast<TDblClickEdit*>(Edit);
    Connections[0] = QObject::connect(edit, &QLineEdit::textChanged, [this] { EditChange(); });
    Connections[1] = QObject::connect(edit, &TDblClickEdit::DblClick, [this] { EditDblClick(); });
    // Enter, leaving the field or Escape end the editing: the field then shows the value in use,
    // not text that named none or another.
    Connections[3] = QObject::connect(edit, &QLineEdit::editingFinished, [this] { ShowInField(); });
    Connections[4] = QObject::connect(edit, &TDblClickEdit::Escaped, [this] { ShowInField(); });
    ShowWholeNumbers(Edit);

    Connections[2] = QObject::connect(Slider, &TTrackBar::Change, [this] { SliderChange(); });
    Slider->ShowsNegated = true;
    Slider->setMaximum(Negated(Min));
    Slider->setMinimum(Negated(Max));
    // The second move always changes the position, so the edit ends up showing the default
    // even when the slider already started there.
    Slider->setValue(DefaultPos != Slider->maximum() ? Slider->maximum() : Slider->minimum());
    Slider->setValue(DefaultPos);
    Slider->setPageStep(PageSize);
}

TMultEdit::~TMultEdit() {
    for (const QMetaObject::Connection& connection : Connections)
        QObject::disconnect(connection);
}

int32_t TMultEdit::Value() const {
    return Negated(Slider->value());
}

void TMultEdit::SetValue(int32_t V) {
    Slider->setValue(Negated(V));
}

int32_t TMultEdit::Clamped(int32_t V) const {
    return std::clamp(V, Negated(Slider->maximum()), Negated(Slider->minimum()));
}

bool TMultEdit::ShowValue(int32_t V) {
    const int before = Slider->value();
    {
        // The slider still tells assistive tools of its new value; only the owner hears nothing.
        const QSignalBlocker quiet(Slider);
        Slider->setValue(Negated(V));
    }
    if (Slider->value() == before)
        return false;
    ShowInField();
    // As for a change of the user's: painted with the frame it belongs to.
    Edit->update();
    return true;
}

void TMultEdit::Place(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    const int32_t labelHeight = CaptionLabel->height();
    const int32_t editLeft = Left + (Width - EditWidth) / 2;
    if (LabelBelow) {
        const int32_t labelTop = Top + Height - labelHeight;
        const int32_t editTop = labelTop - EditHeight - 2;
        SetBounds(CaptionLabel, {Left, labelTop, Width, labelHeight});
        SetBounds(Edit, {editLeft, editTop, EditWidth, EditHeight});
        SetBounds(Slider, {Left, Top, Width, editTop - Top});
    } else {
        const int32_t editTop = Top + labelHeight + 2;
        SetBounds(CaptionLabel, {Left, Top, Width, labelHeight});
        SetBounds(Edit, {editLeft, editTop, EditWidth, EditHeight});
        SetBounds(Slider, {Left, editTop + EditHeight, Width, Top + Height - editTop - EditHeight});
    }
    SetTicks();
}

void TMultEdit::PlaceRect(const TBounds& B) {
    Place(B.Left, B.Top, B.Width, B.Height);
}

void TMultEdit::SetTicks() {
    // 64 bits, so that the step past a maximum near INT32_MAX cannot overflow; a page size of 0
    // must not stall the loop.
    const int64_t step = std::max<int64_t>(2 * int64_t(Slider->pageStep()), 1);
    for (int64_t p = Slider->minimum(); p <= Slider->maximum(); p += step)
        Slider->SetTick(int(p));
}

int32_t TMultEdit::ShortestSlider() const {
    const int64_t step = std::max<int64_t>(2 * int64_t(Slider->pageStep()), 1);
    const int64_t gaps = (int64_t(Slider->maximum()) - Slider->minimum()) / step;
    const int thumb = Slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, Slider);
    // A range too fine for any screen asks for no more than a tall one.
    return int32_t(std::min<int64_t>(thumb + 3 * gaps, 1024));
}

void TMultEdit::ShowInField() {
    // Leaving an equal text alone keeps the cursor where the user is typing.
    const QString text = QString::number(Value());
    if (Edit->text() != text)
        Edit->setText(text);
}

// Runs for every change of the slider position by code and for every scroll step of the user.
void TMultEdit::SliderChange() {
    ShowInField();
    // Painted with everything else the event loop paints next, with the frame it belongs to.
    Edit->update();
    if (ControlsOnScreen())
        OnChange(*this);
}

void TMultEdit::EditChange() {
    bool ok = false;
    const int32_t typed = Edit->text().toInt(&ok, 10);
    // Text that is no number, or none that fits, leaves the value alone until it next changes.
    const int32_t v = ok ? typed : Value();
    if (v != Value())
        Slider->setValue(Negated(v));
}

void TMultEdit::EditDblClick() {
    Slider->setValue(DefaultPos);
}

// The window's first show puts the controls on screen; before that the owner must not see the
// values the controls are being set up with.
bool TMultEdit::ControlsOnScreen() const {
    return Slider->isVisible() && Edit->isVisible();
}

#include "MultEdit.moc"
