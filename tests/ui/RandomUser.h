// A seeded random user of the real window: mouse moves, presses and drags, wheel turns, keys,
// typing, double-clicks, check boxes, the column, window sizes and states, closing. It answers
// the help box and the colour dialog, and stops the animation after a random number of turns,
// acting on the window in between. Every input event it sends is reported to OnEvent.
#pragma once

#include "ui/FoCube.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

class TMultEdit;

class TRandomUser {
  public:
    using EventHandler = std::function<void(const std::string&)>;
    explicit TRandomUser(EventHandler OnEvent);

    // The same seed on a fresh window sends the same events.
    void Begin(TFoCube* Window, uint64_t Seed);
    // Before the window goes: nothing runs on it any more.
    void End();
    // One action: one event, or a few that belong together (a drag, a text, a run of keys).
    void Act();

  private:
    int Uniform(int Lo, int Hi);
    bool Chance(double P);
    template <typename T, size_t N> const T& Pick(const T (&Items)[N]) {
        return Items[Uniform(0, int(N) - 1)];
    }
    void Sent(const std::string& What) { OnEvent(What); }
    bool Animating() const;
    TMultEdit& AnyMultEdit();
    QPoint BoxPoint();
    QPoint GripPoint();
    QColor RandomColour();
    QString RandomText();

    void MoveTo(QPoint P, Qt::MouseButtons Held);
    void Key(QWindow* Target, Qt::Key K, Qt::KeyboardModifiers Modifiers = {});
    void MouseMove();
    void MousePress();
    void Drag();
    void Wheel();
    void KeypadRun();
    void FunctionKey();
    void StepOrReferenceKey();
    void OtherKey();
    void DoubleClickEdit();
    void DoubleClickSwatch();
    void Type();
    void ClickGitter();
    void ClickAnimation();
    void ClickColumn();
    void ClickSlider();
    void Resize();
    void ChangeWindowState();
    void CloseWindow();

    void StopAnimationInTime();
    void AnswerModal();
    void ActInsideModal(QWidget* Modal);
    void CloseModal(QWidget* Modal);

    EventHandler OnEvent;
    TFoCube* Window = nullptr;
    std::mt19937_64 Rng;
    QTimer Stopper, Driver, Watcher;
    int TurnsLeft = 0;
    QPointer<QWidget> SeenModal;
    int ActionsInModal = 0;
    bool ActionPending = false;
};
