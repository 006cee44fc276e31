/*
 * Chooses the picker by the name of the Qt platform plugin in use, with a fallback that refuses
 * every pick.
 */
#include "platform/ScreenColorPicker.h"
#include "platform/PortalColorPicker.h"
#include "platform/X11ColorPicker.h"

#include <QGuiApplication>

namespace {

// Start emits no signal here, so a caller that waits for an answer must ask Unavailable first.
class TNoColorPicker final : public TScreenColorPicker {
  public:
    QString Unavailable() const override { return NoScreenColorPickerText(); }
    bool Active() const override { return false; }
    void Start() override {}
};

} // namespace

QString NoScreenColorPickerText() {
    return QStringLiteral("Kein Farbwähler des Desktops verfügbar");
}

std::unique_ptr<TScreenColorPicker> MakeScreenColorPicker() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return std::make_unique<TX11ColorPicker>();
    // The prefix also takes in plugin names such as wayland-egl.
    if (platform.startsWith(QLatin1String("wayland")))
        return std::make_unique<TPortalColorPicker>();
    return std::make_unique<TNoColorPicker>();
}
