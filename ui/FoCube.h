// The program's one window.
#pragma once

#include "scene/CubeState.h"

#include <QWidget>

class TFoCube : public QWidget, public TCubeState {
    Q_OBJECT
  public:
    explicit TFoCube(QWidget* parent = nullptr);
};
