// A size that the window system gives a window, as a tiling window manager does whatever least
// size the window asks for: the toolkit takes the new geometry as it comes, while a resize the
// program asks for stops at the least size.
#pragma once

#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

inline void SizeAsTheWindowSystemDoes(QWidget& Window, QSize Size) {
    QWindow* window = Window.windowHandle();
    const QRect logical(window->geometry().topLeft(), Size);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window, QHighDpi::toNativeWindowGeometry(logical, window));
}
