#include "ui/HelpBox.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// What the box needs beside its text: the window manager's title bar, the margins and the button.
constexpr int SpareHeight = 120;

// A column just right of the widest text before a line's first tab. Later tabs stop every half
// column, as a short line's second tab does.
QTextOption TabsAfterLabels(const QString& Text, const QFont& Font) {
    const QFontMetricsF metrics(Font);
    qreal widest = 0;
    for (const QString& line : Text.split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            widest = std::max(widest, metrics.horizontalAdvance(line.left(tab)));
    }
    // With a widest label of 80.3 and an average character of 7 pixels, the column is 88 and the
    // later stops lie 44 apart.
    const qreal column = std::ceil(widest + metrics.averageCharWidth());
    QTextOption option;
    option.setTabs({QTextOption::Tab(column, QTextOption::LeftTab)});
    option.setTabStopDistance(column / 2);
    return option;
}

} // namespace

THelpBox::THelpBox(const QString& Text, QWidget* Parent) : QDialog(Parent), View(new QTextEdit) {
    setWindowTitle(QStringLiteral("Quaxel"));
    View->setReadOnly(true);
    View->setFrameShape(QFrame::NoFrame);
    View->setFocusPolicy(Qt::NoFocus);
    View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    View->viewport()->setAutoFillBackground(false);
    View->document()->setDefaultTextOption(TabsAfterLabels(Text, font()));
    View->setPlainText(Text);
    View->document()->adjustSize();
    QSize shown = View->document()->size().toSize() + QSize(1, 1);
    // A text taller than the work area scrolls, so that the box and its button stay on the screen.
    if (const QScreen* screen = Parent ? Parent->screen() : QGuiApplication::primaryScreen()) {
        const int room = screen->availableGeometry().height() - SpareHeight;
        if (shown.height() > room) {
            shown.setHeight(std::max(room, 4 * fontMetrics().height()));
            shown.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            View->setFocusPolicy(Qt::StrongFocus);
        }
    }
    View->setFixedSize(shown);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(View);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString THelpBox::text() const {
    return View->toPlainText();
}

// Line counts from 0; -1 means no such line, no tab in it, or no layout yet.
qreal THelpBox::TabColumn(int Line) const {
    const QTextBlock block = View->document()->findBlockByNumber(Line);
    const qsizetype tab = block.text().indexOf(QLatin1Char('\t'));
    if (!block.isValid() || tab < 0 || !block.layout() || block.layout()->lineCount() == 0)
        return -1;
    return block.layout()->lineAt(0).cursorToX(int(tab) + 1);
}
