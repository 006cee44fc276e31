// The help box of F1: the help text in a box with an OK button. Its tab stops line up the
// descriptions after the labels of the five views in one column, whatever the labels' widths.
#pragma once

#include <QDialog>

class QTextEdit;

class THelpBox : public QDialog {
    Q_OBJECT
  public:
    THelpBox(const QString& Text, QWidget* Parent);

    QString text() const;
    // Where the text after the first tab of a line starts, in pixels from the text's left edge.
    qreal TabColumn(int Line) const;

  private:
    QTextEdit* View;
};
