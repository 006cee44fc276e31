// Undo and redo in the window: what makes one step, and the animation's run.
#include "WindowFixture.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class UndoTest : public WindowTest {
  protected:
    // Keys as the desktop sends them: to the window, where the focused control and the
    // shortcuts get them.
    void Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Key), Modifiers);
        Settle();
    }
    void PressUndo() { Press(Qt::Key_Z, Qt::ControlModifier); }
};

} // namespace

// The typing into one field is one step, whatever values it passed through; undo then shows the
// value before it in the field and the swatch.
TEST_F(UndoTest, TypingIntoAFieldIsOneStep) {
    QLineEdit* rot = Window->MuRGB[0]->Edit;
    const QString before = rot->text();
    const QRgb swatchBefore = Window->BxAkt->grab().toImage().pixel(40, 40);
    rot->setFocus();
    rot->selectAll();
    QTest::keyClicks(rot, QStringLiteral("200"));
    Press(Qt::Key_Tab);
    ASSERT_EQ(rot->text(), QStringLiteral("200"));

    PressUndo();
    EXPECT_EQ(rot->text(), before);
    EXPECT_EQ(Window->BxAkt->grab().toImage().pixel(40, 40), swatchBefore);
    PressUndo(); // nothing before the typing
    EXPECT_EQ(rot->text(), before);
}

// While the animation runs, Ctrl+Z does nothing; once it is switched off, its whole run is one
// step back to where it started.
TEST_F(UndoTest, TheAnimationsRunIsOneStep) {
    Window->ChGitt->setFocus();
    Press(Qt::Key_Space); // the grid off: a step before the animation
    ASSERT_FALSE(Window->ChGitt->isChecked());
    const TUndoState start = Window->CurrentUndoState();

    bool gridDuringRun = true;
    OnAnimationTurn(3, [&] {
        PressUndo();
        gridDuringRun = Window->ChGitt->isChecked();
        Window->ChAnim->setChecked(false);
    });
    Window->ChAnim->setChecked(true);
    while (Window->ChAnim->isChecked())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(gridDuringRun) << "undone while the animation ran";
    ASSERT_NE(Window->Kipp, start.Kipp) << "the animation did not turn the cube";

    PressUndo();
    EXPECT_EQ(Window->CurrentUndoState(), start);
    PressUndo();
    EXPECT_TRUE(Window->ChGitt->isChecked());
}
