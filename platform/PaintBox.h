// A drawing box that paints from its owner's state: its paint event hands a painter and the
// region to be painted to the owner's paint handler, which only reads state. The owner changes
// what the box shows by changing that state and asking for an update of the part that changed.
#pragma once

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>

class TPaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit TPaintBox(QWidget* Parent);

    // Paints Region (in the box's own coordinates) with Painter.
    std::function<void(QPainter& Painter, const QRegion& Region)> OnPaint;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseUp;
    // The pointer left the box.
    std::function<void()> OnLeave;
    std::function<void()> OnDblClick;
    // Enter or Space while the box has the keyboard focus.
    std::function<void()> OnActivate;
    // The text of the tooltip and of the accessible description, made only when one is asked for.
    std::function<QString()> ToolTipText;
    // Where parts of the box show different things: the tooltip of the part under a device pixel,
    // and that part's device pixels, outside which the tooltip is asked for anew.
    struct TToolTipPart {
        QString Text;
        QRect Area;
    };
    std::function<TToolTipPart(QPoint DevicePixel)> ToolTipAt;

    // The box in device pixels of the screen, which the program's picture and mouse work in.
    QSize DeviceSize() const;
    // The device pixel under the pointer.
    QPoint DevicePos(const QMouseEvent* Event) const;
    // The device pixel under the point Local of the box's own coordinates.
    QPoint DevicePixelAt(QPointF Local) const;
    // Schedules a repaint of the device pixels R.
    void UpdateDevicePixels(const QRect& R);

  protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
};
