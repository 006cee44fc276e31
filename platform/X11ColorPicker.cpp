#include "platform/X11ColorPicker.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <functional>

class TGrabWindow : public QWindow {
  public:
    std::function<void(QPointF)> OnClick;
    std::function<void()> OnCancel;

  protected:
    void mousePressEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton)
            OnClick(Event->globalPosition());
        else
            OnCancel();
    }
    void keyPressEvent(QKeyEvent* Event) override {
        if (Event->key() == Qt::Key_Escape)
            OnCancel();
    }
};

namespace {

// The window is mapped at once, yet a grab succeeds only once the server shows it.
constexpr int GrabRetryMs = 20;
constexpr int GrabTriesMax = 50;

} // namespace

QColor ScreenPixelAt(QScreen* Screen, QPointF Global) {
    const qreal ratio = Screen->devicePixelRatio();
    const QPointF inScreen = Global - QPointF(Screen->geometry().topLeft());
    const QPoint device(int(std::lround(inScreen.x() * ratio)),
                        int(std::lround(inScreen.y() * ratio)));
    // The toolkit grabs whole logical pixels, each scaled and rounded to device ones: three of
    // them around the pixel hold it at any ratio.
    const QPoint logical(int(std::floor(device.x() / ratio)) - 1,
                         int(std::floor(device.y() / ratio)) - 1);
    const QImage area = Screen->grabWindow(0, logical.x(), logical.y(), 3, 3).toImage();
    const QPoint origin(int(std::lround(logical.x() * ratio)),
                        int(std::lround(logical.y() * ratio)));
    const QPoint at = device - origin;
    if (!area.valid(at))
        return {};
    return area.pixelColor(at);
}

TX11ColorPicker::TX11ColorPicker() {
    GrabRetry.setInterval(GrabRetryMs);
    connect(&GrabRetry, &QTimer::timeout, this, &TX11ColorPicker::TryGrab);
}

TX11ColorPicker::~TX11ColorPicker() = default;

bool TX11ColorPicker::Active() const {
    return Grabber != nullptr;
}

void TX11ColorPicker::Start() {
    if (Grabber)
        return;
    Grabber = std::make_unique<TGrabWindow>();
    Grabber->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    // Out of sight: only its grab matters, and the grab shows its cursor everywhere.
    Grabber->setGeometry(-10, -10, 1, 1);
    Grabber->setCursor(Qt::CrossCursor);
    Grabber->setTitle(QStringLiteral("Farbe vom Bildschirm"));
    Grabber->OnClick = [this](QPointF Global) {
        QScreen* screen = QGuiApplication::screenAt(Global.toPoint());
        const QColor colour =
            ScreenPixelAt(screen ? screen : QGuiApplication::primaryScreen(), Global);
        Finish();
        if (colour.isValid())
            emit Picked(colour);
        else
            emit Cancelled();
    };
    Grabber->OnCancel = [this] {
        Finish();
        emit Cancelled();
    };
    Grabber->show();
    GrabTries = 0;
    TryGrab();
}

void TX11ColorPicker::TryGrab() {
    if (Grabber->setMouseGrabEnabled(true) && Grabber->setKeyboardGrabEnabled(true)) {
        GrabRetry.stop();
        return;
    }
    Grabber->setMouseGrabEnabled(false);
    if (++GrabTries < GrabTriesMax) {
        GrabRetry.start();
        return;
    }
    Finish();
    emit Failed(QStringLiteral("Der Mauszeiger ließ sich nicht fangen"));
}

void TX11ColorPicker::Finish() {
    GrabRetry.stop();
    Grabber->setKeyboardGrabEnabled(false);
    Grabber->setMouseGrabEnabled(false);
    // Deleted later: the click that ends the pick is still being delivered to it.
    Grabber.release()->deleteLater();
}
