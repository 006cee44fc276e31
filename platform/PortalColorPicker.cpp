/*
 * Runs a pick as an exchange of asynchronous D-Bus calls and one signal. The constructor asks for
 * the interface version, and until VersionKnown has accepted it Start does nothing. Start listens
 * on a request path before it sends the call; Called then handles the call's return and Answered
 * the Response signal, in whichever order they arrive. RequestPath is the state they share: it is
 * non-empty exactly while a pick runs, and Listen alone changes it.
 */
#include "platform/PortalColorPicker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Screenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString Request = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with this version of the interface.
constexpr uint PickColorVersion = 2;

int Byte(double Fraction) {
    return std::clamp(int(std::lround(Fraction * 255)), 0, 255);
}

} // namespace

TPortalColorPicker::TPortalColorPicker() : Bus(QDBusConnection::sessionBus()) {
    // Without a session bus Offered stays false, so Unavailable gives its text and Start returns
    // at once.
    if (!Bus.isConnected())
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, DesktopPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << Screenshot << QStringLiteral("version");
    auto* call = new QDBusPendingCallWatcher(Bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &TPortalColorPicker::VersionKnown);
}

void TPortalColorPicker::VersionKnown(QDBusPendingCallWatcher* Call) {
    const QDBusPendingReply<QDBusVariant> reply = *Call;
    // An error reply leaves the pick not offered, and so does version 1, which is below 2.
    Offered = reply.isValid() && reply.value().variant().toUInt() >= PickColorVersion;
    Call->deleteLater();
}

QString TPortalColorPicker::Unavailable() const {
    return Offered ? QString() : NoScreenColorPickerText();
}

void TPortalColorPicker::Start() {
    if (Active() || !Offered)
        return;
    const QString token =
        QStringLiteral("quaxel%1_%2").arg(QGuiApplication::applicationPid()).arg(++Requests);
    // The answer may come before the call returns: listen on the path the portal will use first.
    QString sender = Bus.baseService().mid(1);
    // A bus name such as :1.42 becomes 1_42, since an object path element allows no dot; with
    // process 4711 and its second pick the path ends in /request/1_42/quaxel4711_2.
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(DesktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);
    QDBusMessage pick = QDBusMessage::createMethodCall(Service, DesktopPath, Screenshot,
                                                       QStringLiteral("PickColor"));
    pick << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* call = new QDBusPendingCallWatcher(Bus.asyncCall(pick), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &TPortalColorPicker::Called);
}

// Keeps at most one subscription: the old path is dropped before the new one is stored. An empty
// Path only ends the listening, which also makes Active() false.
void TPortalColorPicker::Listen(const QString& Path) {
    if (!RequestPath.isEmpty())
        Bus.disconnect(Service, RequestPath, Request, QStringLiteral("Response"), this,
                       SLOT(Answered(uint, QVariantMap)));
    RequestPath = Path;
    if (!Path.isEmpty())
        Bus.connect(Service, Path, Request, QStringLiteral("Response"), this,
                    SLOT(Answered(uint, QVariantMap)));
}

void TPortalColorPicker::Called(QDBusPendingCallWatcher* Call) {
    const QDBusPendingReply<QDBusObjectPath> reply = *Call;
    Call->deleteLater();
    if (!Active())
        return; // answered already
    if (!reply.isValid()) {
        Listen({});
        emit Failed(NoScreenColorPickerText());
        return;
    }
    // Older portals choose a path of their own.
    if (reply.value().path() != RequestPath)
        Listen(reply.value().path());
}

void TPortalColorPicker::Answered(uint Response, const QVariantMap& Results) {
    // Ends the request before any signal goes out, so a slot connected to one can call Start
    // again.
    Listen({});
    // 0: picked; 1: cancelled by the user; 2: ended otherwise, also by Escape.
    const QVariant colour = Results.value(QStringLiteral("color"));
    // A missing colour yields an invalid variant, which cannot convert, so even a Response of 0
    // then counts as cancelled.
    if (Response != 0 || !colour.canConvert<QDBusArgument>()) {
        emit Cancelled();
        return;
    }
    double r = 0, g = 0, b = 0;
    const QDBusArgument argument = colour.value<QDBusArgument>();
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    emit Picked(QColor(Byte(r), Byte(g), Byte(b)));
}
