// On Wayland: the desktop portal's Screenshot.PickColor, which lets the user pick and answers
// with a Response signal on a request object of its own.
#pragma once

#include "platform/ScreenColorPicker.h"

#include <QDBusConnection>
#include <QVariantMap>

class QDBusPendingCallWatcher;

class TPortalColorPicker final : public TScreenColorPicker {
    Q_OBJECT
  public:
    // Asks the portal at once, without waiting, whether it offers the pick.
    TPortalColorPicker();

    QString Unavailable() const override;
    bool Active() const override { return !RequestPath.isEmpty(); }
    void Start() override;

  private slots:
    void Answered(uint Response, const QVariantMap& Results);

  private:
    void Listen(const QString& Path);
    void VersionKnown(QDBusPendingCallWatcher* Call);
    void Called(QDBusPendingCallWatcher* Call);

    // One connection for the call and its answer: the portal drops a request whose caller left.
    QDBusConnection Bus;
    bool Offered = false;
    QString RequestPath;
    int Requests = 0;
};
