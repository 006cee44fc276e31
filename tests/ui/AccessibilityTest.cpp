// What assistive tools are told about the window: the slider-edits' names, descriptions, values
// and ranges, the window's role, and nothing of the controls that are never seen.
#include "WindowFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Qt keeps the interface in its own cache and owns it: callers must not delete it. Asking again
// for a living object yields the same pointer, which is why the focus test can compare interfaces
// with EXPECT_EQ.
QAccessibleInterface* Accessible(QObject* Object) {
    return QAccessible::queryAccessibleInterface(Object);
}

// Every object reachable from Root through the children assistive tools are offered.
void CollectOffered(QAccessibleInterface* Root, std::set<QObject*>& Found) {
    // Depth first. Root itself is not put in Found, just what lies below it.
    for (int i = 0; i < Root->childCount(); ++i) {
        QAccessibleInterface* child = Root->child(i);
        // ASSERT_NE returns from this call alone, so a null child ends the walk of its parent
        // while the callers' loops go on. It also needs the function to return void, hence the set
        // filled by reference.
        ASSERT_NE(child, nullptr) << "child " << i << " of "
                                  << Root->text(QAccessible::Name).toStdString();
        // The way back must agree with the way down: a tool that starts from a child asks its
        // parent for the index.
        EXPECT_EQ(Root->indexOfChild(child), i);
        Found.insert(child->object());
        CollectOffered(child, Found);
    }
}

// Qt sends accessibility events only while a tool listens; this stands in for one and records
// which object each event came from.
class TEventRecorder {
  public:
    TEventRecorder() {
        // The list is static and outlives a recorder, so what an earlier one gathered has to go
        // first.
        Sources().clear();
        // The handler is in place before accessibility is switched on, and the destructor undoes
        // the two steps in reverse, so nothing sent while it is active bypasses Record.
        Previous = QAccessible::installUpdateHandler(&Record);
        Platform()->setActive(true);
    }
    ~TEventRecorder() {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(Previous);
    }
    // A copy's destructor would switch accessibility off and put Previous back while the original
    // was still recording.
    TEventRecorder(const TEventRecorder&) = delete;
    TEventRecorder& operator=(const TEventRecorder&) = delete;

    // Counts by address and without regard to the event's type: a change of name, value or focus
    // weighs the same.
    static int CountFrom(const QObject* Object) {
        return int(std::count(Sources().begin(), Sources().end(), Object));
    }

  private:
    // Qt's update handler is a plain function pointer with no room for a context, so Record can
    // reach the list only through static storage.
    static std::vector<const QObject*>& Sources() {
        static std::vector<const QObject*> sources;
        return sources;
    }
    // The pointer is kept for comparison and never dereferenced, so it does no harm if the object
    // dies before the count.
    static void Record(QAccessibleEvent* Event) { Sources().push_back(Event->object()); }
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QAccessible::UpdateHandler Previous = nullptr;
};

class AccessibilityTest : public WindowTest {};

} // namespace

// The same text tells a sighted user hovering over any of the three controls and a screen reader.
TEST_F(AccessibilityTest, EverySliderEditSaysWhatItSets) {
    // The rows hold references into the window's own groups, so the table can be built only where
    // Window already exists.
    const struct {
        const TMultEdits& Group;
        int Index;
        // Compared as UTF-8 bytes, which toStdString yields. The minus in "−180" is the
        // typographic sign, not the ASCII hyphen, and must stay so here and in the window's texts.
        const char* Caption;
        const char* Description;
    } cases[] = {
        {Window->MuRGB, 0, "Rot", "Rotanteil: 0 bis 255"},
        {Window->MuRGB, 1, "Grün", "Grünanteil: 0 bis 255"},
        {Window->MuRGB, 2, "Blau", "Blauanteil: 0 bis 255"},
        {Window->MuHSL, 0, "Farb", "Farbton: 0 bis 240 (240 entspricht 360°)"},
        {Window->MuHSL, 1, "Sätti", "Sättigung: 0 bis 240 (240 entspricht 100 %)"},
        {Window->MuHSL, 2, "Helli", "Helligkeit: 0 bis 240 (240 entspricht 100 %)"},
        {Window->MuCub, 0, "Kipp", "Kippwinkel in Grad: 0 bis 180 (über 90 von unten gesehen)"},
        {Window->MuCub, 1, "Dreh", "Drehwinkel in Grad: −180 bis 180"},
        {Window->MuCub, 2, "Rota", "Rotationswinkel in Grad: −180 bis 180"},
        {Window->MuSch, 0, "x-S", "Lage des Schnitts x: −180 bis 180 (Schnitt z-y rechts unten)"},
        {Window->MuSch, 1, "y-S", "Lage des Schnitts y: −180 bis 180 (Schnitt x-z links unten)"},
        {Window->MuSch, 2, "z-S", "Lage des Schnitts z: −180 bis 180 (Hauptbild)"},
    };
    for (const auto& c : cases) {
        const TMultEdit& edit = *c.Group[c.Index];
        for (QWidget* control :
             {static_cast<QWidget*>(edit.Slider), static_cast<QWidget*>(edit.Edit)}) {
            SCOPED_TRACE(std::string(c.Caption) + " " + control->metaObject()->className());
            QAccessibleInterface* iface = Accessible(control);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.Caption);
            EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), c.Description);
        }
        for (QWidget* control :
             {static_cast<QWidget*>(edit.Slider), static_cast<QWidget*>(edit.Edit),
              static_cast<QWidget*>(edit.CaptionLabel)}) {
            SCOPED_TRACE(std::string(c.Caption) + " " + control->metaObject()->className());
            const QPoint at = control->rect().center();
            // Sent straight to the control, the event is handled before sendEvent returns, with no
            // wait for the hover delay.
            QHelpEvent hover(QEvent::ToolTip, at, control->mapToGlobal(at));
            QApplication::sendEvent(control, &hover);
            EXPECT_EQ(QToolTip::text().toStdString(), c.Description);
            QToolTip::hideText();
        }
    }
}

TEST_F(AccessibilityTest, SlidersReportTheShownNumberRangeAndFocus) {
    const struct {
        const TMultEdits& Group;
        int Index;
        int32_t Value, Min, Max;
    } cases[] = {
        {Window->MuRGB, 0, 127, 0, 255},    {Window->MuHSL, 1, 240, 0, 240},
        {Window->MuCub, 0, 91, 0, 180},     {Window->MuCub, 1, -180, -180, 180},
        {Window->MuSch, 2, -37, -180, 180},
    };
    for (const auto& c : cases) {
        TMultEdit& edit = *c.Group[c.Index];
        SCOPED_TRACE(edit.CaptionLabel->text().toStdString());
        // Set through the slider-edit, then read back from both sides: for −37 the interface, its
        // text and the edit must all give -37. The rows with 240 and −180 sit at the very end of
        // their ranges.
        edit.SetValue(c.Value);
        QAccessibleInterface* iface = Accessible(edit.Slider);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Slider);
        QAccessibleValueInterface* value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.Value);
        EXPECT_EQ(edit.Edit->text().toInt(), c.Value);
        EXPECT_EQ(iface->text(QAccessible::Value).toStdString(), std::to_string(c.Value));
        EXPECT_EQ(value->minimumValue().toInt(), c.Min);
        EXPECT_EQ(value->maximumValue().toInt(), c.Max);
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);
        EXPECT_TRUE(iface->state().focusable);
    }

    TTrackBar* slider = Window->MuSch[0]->Slider;
    slider->setFocus();
    EXPECT_TRUE(Accessible(slider)->state().focused);
    EXPECT_EQ(Accessible(Window.get())->focusChild(), Accessible(slider));
}

TEST_F(AccessibilityTest, SettingTheValueMovesTheShownNumber) {
    const struct {
        const TMultEdits& Group;
        int Index;
        // A double, as a tool may send fractions or numbers no int can hold. Infinity must end at
        // 240 just as 300 ends at 255, so limiting has to come before any conversion to int.
        double Wanted;
        int32_t Shown;
    } cases[] = {
        {Window->MuRGB, 0, 200, 200},
        {Window->MuRGB, 0, 300, 255}, // beyond the top: the largest value
        {Window->MuRGB, 0, -5, 0},    // below the bottom: the smallest
        {Window->MuCub, 1, -90, -90},
        {Window->MuSch, 2, 12.5, 12}, // a fraction is rounded, half to even
        {Window->MuHSL, 2, std::numeric_limits<double>::infinity(), 240},
    };
    for (const auto& c : cases) {
        TMultEdit& edit = *c.Group[c.Index];
        SCOPED_TRACE(edit.CaptionLabel->text().toStdString() + " " + std::to_string(c.Wanted));
        // The first three rows drive the same control in turn, 200, 255, 0: each expects a number
        // other than the one before, so a call that did nothing would show.
        Accessible(edit.Slider)->valueInterface()->setCurrentValue(c.Wanted);
        EXPECT_EQ(edit.Value(), c.Shown);
        EXPECT_EQ(edit.Edit->text().toStdString(), std::to_string(c.Shown));
    }

    TMultEdit& red = *Window->MuRGB[0];
    // The loop left red at 0, which a NaN taken for zero would give too. Starting from 77 tells
    // "unchanged" apart from that and from either end of the range.
    red.SetValue(77);
    Accessible(red.Slider)->valueInterface()->setCurrentValue(std::nan(""));
    EXPECT_EQ(red.Value(), 77) << "a value that is no number changes nothing";
}

TEST_F(AccessibilityTest, WindowIsAWindowWithoutItsHiddenControls) {
    QAccessibleInterface* window = Accessible(Window.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);

    std::set<QObject*> offered;
    CollectOffered(window, offered);
    // These two finds give the absences below their meaning, since an empty set would satisfy
    // those as well.
    EXPECT_TRUE(offered.count(Window->ChGitt)) << "the walk reaches the controls";
    EXPECT_TRUE(offered.count(Window->MuSch[2]->Edit));
    EXPECT_FALSE(offered.count(Window->BuFoc));
    EXPECT_FALSE(offered.count(Window->LaTim));

    // BuFoc can take the keyboard focus although the walk never meets it, so the window has to
    // answer null rather than name a control outside its offered tree.
    Window->BuFoc->setFocus();
    EXPECT_EQ(window->focusChild(), nullptr) << "the focus is nowhere a tool could show";
}

TEST_F(AccessibilityTest, TimingLabelSendsNoEvents) {
    const TEventRecorder recorder;
    // The counter-check: it proves the recorder hears labels at all. The trailing space matters,
    // because QLabel ignores a text equal to the one it has.
    Window->MuRGB[0]->CaptionLabel->setText(QStringLiteral("Rot "));
    EXPECT_GT(TEventRecorder::CountFrom(Window->MuRGB[0]->CaptionLabel), 0)
        << "a visible label's new text is announced";
    Window->LaTim->setText(QStringLiteral("12,34"));
    // A second, different text makes sure of a real change, even if the label had shown the first
    // already.
    Window->LaTim->setText(QStringLiteral("12,35"));
    EXPECT_EQ(TEventRecorder::CountFrom(Window->LaTim), 0);
}
