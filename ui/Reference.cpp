// The reference colour, which the swatch shows beside the current one and its tooltip compares
// with it, and the keys and the swatch's menu for it and for undo and redo.
#include "platform/PaintBox.h"
#include "scene/ColorDifference.h"
#include "ui/ColorText.h"
#include "ui/FoCube.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

namespace {

struct TKeyCommand {
    QKeyCombination Keys;
    void (TFoCube::*Command)();
    // In the swatch's menu, where not empty.
    const char* MenuText;
    bool NeedsReference;
};

const TKeyCommand KeyCommands[] = {
    {Qt::CTRL | Qt::Key_Z, &TFoCube::Undo, "", false},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &TFoCube::Redo, "", false},
    {Qt::CTRL | Qt::Key_Y, &TFoCube::Redo, "", false},
    {Qt::CTRL | Qt::Key_R, &TFoCube::TakeReference, "Als Referenz nehmen", false},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_R, &TFoCube::ForgetReference, "Referenz vergessen", true},
    {Qt::CTRL | Qt::ALT | Qt::Key_R, &TFoCube::SwapWithReference, "Mit Referenz tauschen", true},
    {Qt::CTRL | Qt::ALT | Qt::Key_C, &TFoCube::CopyComparison, "Vergleich kopieren", true},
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

void TFoCube::ShowSwatchMenu(QPoint At) {
    QMenu menu(this);
    for (const TKeyCommand& key : KeyCommands) {
        if (!*key.MenuText)
            continue;
        QAction* action = menu.addAction(QString::fromUtf8(key.MenuText));
        action->setShortcut(QKeySequence(key.Keys));
        action->setEnabled(!key.NeedsReference || Reference);
        connect(action, &QAction::triggered, this,
                [this, command = key.Command] { (this->*command)(); });
    }
    menu.exec(At);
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
