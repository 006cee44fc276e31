#include "ui/FoCube.h"

TFoCube::TFoCube(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Schnitte durch den RGB-Farbwürfel mit HSL-Werten  (F1: Hilfe)"));
    resize(792, 573);
    InitBaseMatrix();
}
