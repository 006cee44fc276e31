// The reference colour, which the swatch shows beside the current one and its tooltip compares
// with it; the keys for it and for undo and redo; the swatch's menu, and Shift+F10, which opens
// the menu of the control with the focus.
#include "platform/PaintBox.h"
#include "platform/ScreenColorPicker.h"
#include "scene/ColorDifference.h"
#include "ui/ColorText.h"
#include "ui/FoCube.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QWindow>
#include <vector>

namespace {

struct TKeyCommand {
    QKeyCombination Keys;
    void (TFoCube::*Command)();
};

const TKeyCommand KeyCommands[] = {
    {Qt::CTRL | Qt::Key_Z, &TFoCube::Undo},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &TFoCube::Redo},
    {Qt::CTRL | Qt::Key_Y, &TFoCube::Redo},
    {Qt::CTRL | Qt::Key_R, &TFoCube::TakeReference},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_R, &TFoCube::ForgetReference},
    {Qt::CTRL | Qt::ALT | Qt::Key_R, &TFoCube::SwapWithReference},
    {Qt::CTRL | Qt::ALT | Qt::Key_C, &TFoCube::CopyComparison},
    {Qt::SHIFT | Qt::Key_F10, &TFoCube::ShowContextMenuOfFocus},
};

enum class TWhen { Always, WithReference, WithColourInClipboard, WithScreenPicker };

struct TMenuCommand {
    const char* Text;
    void (TFoCube::*Command)();
    // Shown beside the text, where there is one.
    QKeyCombination Keys;
    TWhen Enabled;
};

const TMenuCommand SwatchMenu[] = {
    {"Als #RRGGBB kopieren", &TFoCube::CopyColor, Qt::CTRL | Qt::Key_C, TWhen::Always},
    {"Als rgb() kopieren", &TFoCube::CopyColorAsRGB, {}, TWhen::Always},
    {"Als hsl() kopieren", &TFoCube::CopyColorAsHSL, {}, TWhen::Always},
    {"Farbe einfügen", &TFoCube::PasteColor, Qt::CTRL | Qt::Key_V, TWhen::WithColourInClipboard},
    {"Farbdialog öffnen…", &TFoCube::BxAktDblClick, {}, TWhen::Always},
    {"Farbe vom Bildschirm", &TFoCube::PickScreenColor, Qt::Key_F4, TWhen::WithScreenPicker},
    {nullptr, nullptr, {}, TWhen::Always},
    {"Als Referenz nehmen", &TFoCube::TakeReference, Qt::CTRL | Qt::Key_R, TWhen::Always},
    {"Referenz vergessen", &TFoCube::ForgetReference, Qt::CTRL | Qt::SHIFT | Qt::Key_R,
     TWhen::WithReference},
    {"Mit Referenz tauschen", &TFoCube::SwapWithReference, Qt::CTRL | Qt::ALT | Qt::Key_R,
     TWhen::WithReference},
    {"Vergleich kopieren", &TFoCube::CopyComparison, Qt::CTRL | Qt::ALT | Qt::Key_C,
     TWhen::WithReference},
};

} // namespace

void TFoCube::CreateStepAndReferenceActions() {
    // Inside a number field its own undo wins, since it takes the keys first.
    for (const TKeyCommand& key : KeyCommands)
        connect(new QShortcut(QKeySequence(key.Keys), this), &QShortcut::activated, this,
                [this, command = key.Command] { (this->*command)(); });
    BxAkt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BxAkt, &QWidget::customContextMenuRequested, this,
            [this](QPoint At) { ShowSwatchMenu(BxAkt->mapToGlobal(At)); });
}

// The toolkit's X11 backend makes only the Menu key a context-menu event from the keyboard. The
// window hands such an event to the control with the focus, at its text cursor or centre.
void TFoCube::ShowContextMenuOfFocus() {
    if (!ColumnHasFocus()) {
        ShowBoxMenu(BxBig->mapToGlobal(BxBig->rect().center()));
        return;
    }
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(windowHandle(), &event);
}

// The chosen command runs once the menu is closed: the colour dialog must not open inside it.
void TFoCube::ShowSwatchMenu(QPoint At) {
    QMenu menu(this);
    std::vector<std::pair<QAction*, void (TFoCube::*)()>> commands;
    const bool colourInClipboard = ColorInClipboard().has_value();
    const QString noScreenPicker = ScreenPicker->Unavailable();
    // A greyed-out item says why.
    menu.setToolTipsVisible(true);
    for (const TMenuCommand& item : SwatchMenu) {
        if (!item.Text) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.Text));
        if (item.Keys.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(item.Keys));
        action->setEnabled(item.Enabled == TWhen::Always ||
                           (item.Enabled == TWhen::WithReference && Reference) ||
                           (item.Enabled == TWhen::WithColourInClipboard && colourInClipboard) ||
                           (item.Enabled == TWhen::WithScreenPicker && noScreenPicker.isEmpty()));
        if (item.Enabled == TWhen::WithScreenPicker && !noScreenPicker.isEmpty())
            action->setToolTip(noScreenPicker);
        commands.emplace_back(action, item.Command);
    }
    QAction* chosen = nullptr;
    connect(&menu, &QMenu::triggered, &menu, [&](QAction* Action) {
        chosen = Action;
        menu.close();
    });
    menu.exec(At);
    for (const auto& [action, command] : commands)
        if (action == chosen)
            (this->*command)();
}

void TFoCube::TakeReference() {
    NoteStep();
    Reference = CurRGB;
    ShowColor();
}

void TFoCube::ForgetReference() {
    if (!Reference)
        return;
    NoteStep();
    Reference.reset();
    ShowColor();
}

void TFoCube::SwapWithReference() {
    if (!Reference)
        return;
    NoteStep();
    const TPackedColor current = CurRGB;
    CurRGB = *Reference;
    CurHSL = RGBToHSLColor(CurRGB);
    Reference = current;
    CalcSchnitteAndShowColor();
    Fixed = true; // the pointer must not replace it at once
}

void TFoCube::CopyComparison() {
    if (Reference)
        QGuiApplication::clipboard()->setText(ComparisonLine(SwatchColor, *Reference));
}
