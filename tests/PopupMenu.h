// Drives a popup menu as a user does: Open brings it up, and from inside the menu's loop Pick
// reads it and names the item to click, or none to close the menu.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

inline void WithPopupMenu(const std::function<void()>& Open,
                          const std::function<QAction*(QMenu&)>& Pick) {
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        watch.stop();
        if (QAction* choice = Pick(*menu))
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                              menu->actionGeometry(choice).center());
        else
            menu->close();
    });
    watch.start();
    Open();
    // A menu that runs a loop of its own has closed; one that only pops up is awaited.
    if (!QTest::qWaitFor([&] { return !watch.isActive(); }, 1000))
        watch.stop();
}
