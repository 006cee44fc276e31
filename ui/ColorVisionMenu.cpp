// How the views are shown: as seen with normal colour vision or as one of four simulations,
// chosen with F3 or from the drawing box's menu.
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "ui/FoCube.h"

#include <QActionGroup>
#include <QMenu>

void TFoCube::CreateBoxMenu() {
    BxBig->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BxBig, &QWidget::customContextMenuRequested, this,
            [this](QPoint At) { ShowBoxMenu(BxBig->mapToGlobal(At)); });
}

void TFoCube::ShowBoxMenu(QPoint At) {
    QMenu menu(this);
    QActionGroup group(&menu);
    for (int i = 0; i < ColorVisionCount; ++i) {
        QAction* action = menu.addAction(QString::fromUtf8(ColorVisionMenuText(TColorVision(i))));
        action->setCheckable(true);
        action->setChecked(TColorVision(i) == ColorVision);
        action->setData(i);
        group.addAction(action);
    }
    if (const QAction* chosen = menu.exec(At))
        ShowColorVision(TColorVision(chosen->data().toInt()));
}

bool TFoCube::ColumnHasFocus() const {
    const QWidget* focus = focusWidget();
    return focus && (Panel->isAncestorOf(focus) || PaZwe->isAncestorOf(focus));
}

void TFoCube::ShowColorVision(TColorVision Vision) {
    if (Vision == ColorVision)
        return;
    NoteStep();
    ColorVision = Vision;
    // The caption below the main view names it, and the window keeps room for the caption.
    KeepMinimumSize();
    Redraw();
    ShowColor();
}
