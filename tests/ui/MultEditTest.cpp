#include "ui/MultEdit.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <qpa/qplatformbackingstore.h>
#include <vector>

// Readable failures for the placing table.
static void PrintTo(const QRect& R, std::ostream* Out) {
    *Out << "(" << R.x() << ", " << R.y() << ", " << R.width() << " x " << R.height() << ")";
}

namespace {

class MultEditTest : public testing::Test {
  protected:
    TMultEdit& Make(int32_t Min, int32_t Max, int32_t Default, int32_t PageSize,
                    bool LabelBelow = true) {
        // The new object is complete before Mu lets go of the old one, so a callback during
        // construction would fail the sender check below. References from an earlier Make dangle
        // afterwards, while the earlier controls stay with the parent.
        Mu = std::make_unique<TMultEdit>(
            Parent.get(),
            [this](TMultEdit& Sender) {
                EXPECT_EQ(&Sender, Mu.get());
                Reported.push_back(Sender.Value());
            },
            Min, Max, Default, PageSize, LabelBelow, QStringLiteral("Rot"));
        return *Mu;
    }

    // Made in a new window that is then shown, as the program's window shows its controls.
    TMultEdit& MakeShown(int32_t Min, int32_t Max, int32_t Default, int32_t PageSize,
                         bool LabelBelow = true) {
        // This deletes the previous window with its controls while the old TMultEdit still exists;
        // Make destroys that one afterwards, so its destructor has to cope with controls that are
        // gone. Showing comes last because children added to a visible widget stay hidden until
        // shown themselves.
        Parent = std::make_unique<QWidget>();
        Make(Min, Max, Default, PageSize, LabelBelow);
        Parent->show();
        return *Mu;
    }

    // 0..255 at Start, with nothing reported yet.
    TMultEdit& ShownAt(int32_t Start) {
        MakeShown(0, 255, 128, 16);
        Mu->SetValue(Start);
        // Moving from the default 128 to another Start has already made a report, which must not
        // count in the test.
        Reported.clear();
        return *Mu;
    }

    // What the callback should have seen: Value once, or nothing.
    static std::vector<int32_t> OnceIf(bool Reported, int32_t Value) {
        return Reported ? std::vector<int32_t>{Value} : std::vector<int32_t>{};
    }

    // The user replaces the whole text in one go, as by pasting.
    void Enter(const QString& Text) {
        // Inserting replaces the selection, so the field changes once, with no empty text in
        // between; an empty Text just deletes what was there.
        Mu->Edit->selectAll();
        Mu->Edit->insert(Text);
    }

    // Members are destroyed in reverse order: Mu goes first, while the list its callback writes to
    // and the parent that owns its controls still exist.
    std::unique_ptr<QWidget> Parent = std::make_unique<QWidget>();
    std::vector<int32_t> Reported; // the value at each call of the callback
    std::unique_ptr<TMultEdit> Mu;
};

} // namespace

TEST_F(MultEditTest, ConstructionShowsTheDefaultAndReportsNothing) {
    struct Case {
        int32_t min, max, def, page;
        const char* text;
    };
    const Case cases[] = {{0, 255, 128, 16, "128"},      {0, 240, 0, 10, "0"},
                          {0, 240, 240, 15, "240"},      {-180, 180, 0, 15, "0"},
                          {-180, 180, -180, 15, "-180"}, {-180, 180, 180, 15, "180"}};
    for (const Case& c : cases) {
        const TMultEdit& mu = Make(c.min, c.max, c.def, c.page);
        EXPECT_EQ(mu.Edit->text(), c.text);
        EXPECT_EQ(mu.Value(), c.def);
        // The range is mirrored: 0..240 becomes -240..0 on the slider, so its minimum comes from
        // max and a default of 240 sits at -240.
        EXPECT_EQ(mu.DefaultPos, -c.def);
        EXPECT_EQ(mu.Slider->minimum(), -c.max);
        EXPECT_EQ(mu.Slider->maximum(), -c.min);
        EXPECT_EQ(mu.Slider->pageStep(), c.page);
    }
    // Nothing clears the list between the cases, so this covers them all.
    EXPECT_TRUE(Reported.empty());
}

TEST_F(MultEditTest, ControlsBelongToTheParent) {
    const TMultEdit& mu = Make(0, 255, 128, 16);
    for (const QWidget* w : {static_cast<QWidget*>(mu.Slider), static_cast<QWidget*>(mu.Edit),
                             static_cast<QWidget*>(mu.CaptionLabel)})
        EXPECT_EQ(w->parent(), Parent.get());
    EXPECT_EQ(mu.CaptionLabel->text(), "Rot");
    EXPECT_TRUE(mu.CaptionLabel->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(mu.Edit->hasFrame());
}

TEST_F(MultEditTest, CaptionTakesTheHeightOfItsTextInTheInheritedFontAndKeepsIt) {
    // Kept as a number because the next Make destroys this object.
    const int small = Make(0, 255, 128, 16).CaptionLabel->height();
    QFont big = Parent->font();
    big.setPointSize(40);
    // Set before the second Make, so that the new label inherits the font when it is built.
    Parent->setFont(big);
    TMultEdit& mu = Make(0, 255, 128, 16);
    const int tall = mu.CaptionLabel->height();
    EXPECT_GE(tall, QFontMetrics(big).height());
    EXPECT_GT(tall, small);
    mu.Place(0, 0, 24, 400);
    EXPECT_EQ(mu.CaptionLabel->height(), tall);
}

TEST_F(MultEditTest, NothingIsReportedBeforeTheWindowIsShown) {
    TMultEdit& mu = Make(0, 255, 128, 16);
    mu.SetValue(5);
    EXPECT_EQ(mu.Edit->text(), "5");
    Enter("7");
    EXPECT_EQ(mu.Value(), 7);
    EXPECT_TRUE(Reported.empty());

    // The earlier 5 and 7 are not reported late: after showing, the list holds the 9 alone.
    Parent->show();
    mu.SetValue(9);
    EXPECT_EQ(Reported, std::vector<int32_t>{9});
    mu.Edit->hide();
    mu.SetValue(10);
    EXPECT_EQ(Reported, std::vector<int32_t>{9}) << "both controls must be on screen";
}

TEST_F(MultEditTest, EnteredText) {
    struct Case {
        int32_t start;
        const char* typed;
        int32_t value;
        const char* shown;
        bool reported;
    };
    // Numbers are clamped to 0..255 and the text is rewritten only when the value changes: 300 at
    // 128 becomes 255, but at 255 it changes nothing and stays as typed. Text that is no 32-bit
    // number is ignored, not clamped, so 2147483648 leaves 128 in place.
    const Case cases[] = {
        {128, "300", 255, "255", true},
        {255, "300", 255, "300", false},
        {128, "-5", 0, "0", true},
        {0, "-5", 0, "-5", false},
        {128, "012", 12, "12", true},
        {128, "200", 200, "200", true},
        {128, "", 128, "", false},
        {128, "-", 128, "-", false},
        {128, "abc", 128, "abc", false},
        {128, "12abc", 128, "12abc", false},
        {128, "99999999999999999999", 128, "99999999999999999999", false},
        {128, "2147483648", 128, "2147483648", false},
        // The smallest 32-bit number has no negation; it still means "below the range".
        {128, "-2147483648", 0, "0", true},
    };
    for (const Case& c : cases) {
        TMultEdit& mu = ShownAt(c.start);
        Enter(c.typed);
        EXPECT_EQ(mu.Value(), c.value) << "typed \"" << c.typed << "\" at " << c.start;
        EXPECT_EQ(mu.Edit->text(), c.shown) << "typed \"" << c.typed << "\" at " << c.start;
        EXPECT_EQ(Reported, OnceIf(c.reported, c.value))
            << "typed \"" << c.typed << "\" at " << c.start;
    }
}

TEST_F(MultEditTest, EachTypedNumberIsAppliedAndTheTypingLeftAlone) {
    TMultEdit& mu = ShownAt(128);
    // The empty text is no number and reports nothing, so the first report comes with the 1.
    mu.Edit->clear();
    QTest::keyClicks(mu.Edit, "120");
    EXPECT_EQ(Reported, (std::vector<int32_t>{1, 12, 120}));
    // Deleting the 2 from the middle gives 10; the cursor must stay where the user left it.
    QTest::keyClick(mu.Edit, Qt::Key_Left);
    // The cursor goes from 2 to 1. Setting the text anew would have put it at the end, at 2.
    QTest::keyClick(mu.Edit, Qt::Key_Backspace);
    EXPECT_EQ(Reported, (std::vector<int32_t>{1, 12, 120, 10}));
    EXPECT_EQ(mu.Edit->text(), "10");
    EXPECT_EQ(mu.Edit->cursorPosition(), 1);
}

TEST_F(MultEditTest, DoubleClickReturnsToTheDefault) {
    TMultEdit& mu = ShownAt(40);
    QTest::mouseDClick(mu.Edit, Qt::LeftButton);
    EXPECT_EQ(mu.Value(), 128);
    EXPECT_EQ(mu.Edit->text(), "128");
    // The value is already the default, so this second double click adds no report.
    QTest::mouseDClick(mu.Edit, Qt::LeftButton);
    EXPECT_EQ(Reported, std::vector<int32_t>{128});
}

// A value set as the user's is reported when the slider moves; one the owner shows is shown
// alike and never reported.
TEST_F(MultEditTest, SetValueReportsAndShowValueDoesNot) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t start, v;
        int32_t value;
        bool moved;
    };
    const Case cases[] = {
        {128, 128, 128, false}, {128, 7, 7, true}, {128, 300, 255, true},
        {255, 300, 255, false}, {0, -5, 0, false}, {0, lowest, 0, false},
        {128, lowest, 0, true},
    };
    for (const Case& c : cases) {
        for (const bool shown : {false, true}) {
            TMultEdit& mu = ShownAt(c.start);
            const auto where = [&] {
                return testing::Message()
                       << (shown ? "shown " : "set ") << c.start << " -> " << c.v;
            };
            if (shown)
                EXPECT_EQ(mu.ShowValue(c.v), c.moved) << where();
            else
                mu.SetValue(c.v);
            EXPECT_EQ(mu.Value(), c.value) << where();
            EXPECT_EQ(mu.Clamped(c.v), c.value) << where();
            EXPECT_EQ(mu.Edit->text(), QString::number(c.value)) << where();
            EXPECT_EQ(Reported, OnceIf(c.moved && !shown, c.value)) << where();
        }
    }
}

TEST_F(MultEditTest, EveryKeyStepOnTheSliderIsReportedOnce) {
    struct Case {
        int32_t start;
        Qt::Key key;
        int32_t value;
    };
    // A page step adds 16, so 128 becomes 144. Unlike SetValue, a key is reported even where the
    // value cannot move: Up at 255 reports 255 again.
    const Case cases[] = {{128, Qt::Key_Up, 129},
                          {128, Qt::Key_Down, 127},
                          {128, Qt::Key_PageUp, 144},
                          {255, Qt::Key_Up, 255},
                          {0, Qt::Key_Down, 0}};
    for (const Case& c : cases) {
        TMultEdit& mu = ShownAt(c.start);
        QTest::keyClick(mu.Slider, c.key);
        EXPECT_EQ(Reported, std::vector<int32_t>{c.value}) << "key " << c.key << " at " << c.start;
        EXPECT_EQ(mu.Edit->text(), QString::number(c.value));
    }
}

// The number is painted with the next round of pending events, not at once: one paint of the
// window per change of many numbers.
TEST_F(MultEditTest, TheNumberIsPaintedWithThePendingEvents) {
    TMultEdit& mu = ShownAt(128);
    // Counting starts only once the window is on screen, so that its first appearance is not what
    // gets counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Parent.get()));
    struct PaintCounter : QObject {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* E) override {
            Paints += E->type() == QEvent::Paint;
            // The event goes on to the field, which still paints itself.
            return false;
        }
    } counter;
    mu.Edit->installEventFilter(&counter);
    mu.SetValue(5);
    mu.SetValue(6);
    EXPECT_EQ(counter.Paints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 1);
}

TEST_F(MultEditTest, ControlsThatOutliveTheSliderEditNoLongerReachIt) {
    TMultEdit& mu = ShownAt(128);
    // The controls belong to the parent and survive the reset, but mu does not, so their pointers
    // are taken beforehand.
    TTrackBar* slider = mu.Slider;
    QLineEdit* edit = mu.Edit;
    Mu.reset();
    slider->setValue(-3);
    edit->setText("7");
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_TRUE(Reported.empty());
    // A double click that still reached the old object would have put 128 here, and the slider's
    // move a 3.
    EXPECT_EQ(edit->text(), "7");
}

TEST_F(MultEditTest, TicksEveryTwoPagesFromTheTop) {
    struct Case {
        int32_t min, max, page;
        int32_t first, spacing, count;
    };
    // Ticks start at the maximum and stop before passing the minimum: 255 - 7 * 32 = 31 is the
    // eighth, as the next would be -1.
    const Case cases[] = {{0, 255, 16, 255, 32, 8},
                          {-180, 180, 15, 180, 30, 13},
                          {0, 180, 10, 180, 20, 10},
                          {0, 240, 10, 240, 20, 13},
                          {0, 240, 15, 240, 30, 9}};
    for (const Case& c : cases) {
        TMultEdit& mu = Make(c.min, c.max, c.min, c.page);
        mu.Place(0, 0, 24, 200);
        // Placing again at another height must neither add ticks to the first set nor move them.
        mu.Place(0, 0, 24, 300);
        std::vector<int> expected; // positions: values negated, so ascending from the top
        for (int32_t i = 0; i < c.count; ++i)
            expected.push_back(-(c.first - i * c.spacing));
        EXPECT_EQ(mu.Slider->Ticks(), expected) << c.min << ".." << c.max << " page " << c.page;
    }
}

TEST_F(MultEditTest, Place) {
    struct Case {
        bool labelBelow, asRect;
        TBounds box;
        QRect label, edit, slider;
    };
    const Case cases[] = {
        {true, false, {1, 1, 24, 120}, {1, 107, 24, 14}, {2, 91, 22, 14}, {1, 1, 24, 90}},
        {false, false, {1, 1, 24, 120}, {1, 1, 24, 14}, {2, 17, 22, 14}, {1, 31, 24, 90}},
        {true, true, {27, 1, 24, 243}, {27, 230, 24, 14}, {28, 214, 22, 14}, {27, 1, 24, 213}},
        // The edit's offset truncates toward zero, here from -1/2 to 0.
        {false, true, {0, 0, 21, 100}, {0, 0, 21, 14}, {0, 16, 22, 14}, {0, 30, 21, 70}},
        // A box without room gives no control a negative size; Qt would keep one as it is.
        {true, false, {0, 0, -4, 10}, {0, -4, 0, 14}, {-13, -20, 22, 14}, {0, 0, 0, 0}},
    };
    // The field's size is the window's to set; later tests get it back as it was.
    const auto restore =
        qScopeGuard([width = TMultEdit::EditWidth, height = TMultEdit::EditHeight] {
            TMultEdit::EditWidth = width;
            TMultEdit::EditHeight = height;
        });
    TMultEdit::EditWidth = 22;
    TMultEdit::EditHeight = 14;
    for (const Case& c : cases) {
        TMultEdit& mu = MakeShown(0, 255, 128, 16, c.labelBelow);
        mu.CaptionLabel->resize(mu.CaptionLabel->width(), 14);
        if (c.asRect)
            mu.PlaceRect(c.box);
        else
            mu.Place(c.box.Left, c.box.Top, c.box.Width, c.box.Height);
        const auto where = [&] {
            return testing::Message() << "below " << c.labelBelow << ", box " << c.box.Left << ","
                                      << c.box.Top << " " << c.box.Width << "x" << c.box.Height;
        };
        EXPECT_EQ(mu.CaptionLabel->geometry(), c.label) << where();
        EXPECT_EQ(mu.Edit->geometry(), c.edit) << where();
        EXPECT_EQ(mu.Slider->geometry(), c.slider) << where();
    }
}

// Under the pointer and with the focus the field shows that it can be edited; at rest it is as
// plain as the window around it. The digits keep their ink in every state.
TEST_F(MultEditTest, TheFieldLooksEditableUnderThePointerAndWithTheFocus) {
    TMultEdit& mu = ShownAt(128);
    const QFontMetrics metrics(Parent->font());
    TMultEdit::EditWidth = metrics.horizontalAdvance(QStringLiteral("-180"));
    TMultEdit::EditHeight = metrics.height();
    mu.Place(1, 1, TMultEdit::EditWidth + 2, 120);
    Parent->resize(TMultEdit::EditWidth + 40, 130);
    Parent->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Parent.get()));
    QWindow* window = Parent->windowHandle();
    const QRect field = mu.Edit->geometry();
    const QPoint away(field.right() + 20, field.center().y());
    // The field and a margin of one pixel, as the screen shows them.
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const qreal ratio = Parent->devicePixelRatioF();
        const QImage screen = Parent->backingStore()->handle()->toImage();
        const QRect around = field.adjusted(-1, -1, 1, 1);
        return screen.copy(QRect(around.topLeft() * ratio, around.size() * ratio))
            .convertToFormat(QImage::Format_RGB32);
    };
    // The pixels of the field's top and bottom rows, which the digits never reach, and of its
    // right end, which "128" leaves free, that differ from the margin around the field.
    const auto marked = [](const QImage& Image) {
        const QRgb margin = Image.pixel(0, 0);
        const int bottom = Image.height() - 2, right = Image.width() - 2;
        int n = 0;
        for (int x = 1; x <= right; ++x)
            n += (Image.pixel(x, 1) != margin) + (Image.pixel(x, bottom) != margin);
        for (int y = 2; y < bottom; ++y)
            n += Image.pixel(right, y) != margin;
        return n;
    };
    const int ring = 2 * field.width() + field.height() - 2;

    // No button is held, whatever an earlier test's double-click left behind.
    QTest::mouseRelease(window, Qt::LeftButton, {}, away);
    QTest::mouseMove(window, away);
    const QImage rest = shown();
    EXPECT_EQ(marked(rest), 0) << "at rest the field shows only its digits";

    QTest::mouseMove(window, field.center());
    const QImage hovered = shown();
    EXPECT_EQ(marked(hovered), ring) << "under the pointer the field shows its extent";
    for (int y = 0; y < rest.height(); ++y)
        for (int x = 0; x < rest.width(); ++x)
            if (qGray(rest.pixel(x, y)) < 100) {
                ASSERT_LT(qGray(hovered.pixel(x, y)), 100) << "the digits keep their ink";
            }

    QTest::mouseMove(window, away);
    EXPECT_EQ(shown(), rest) << "away from the pointer it is as before";

    mu.Edit->setFocus();
    EXPECT_EQ(marked(shown()), ring) << "with the focus the field shows its extent";
}
