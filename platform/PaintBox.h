// A drawing box that keeps the picture the user sees as its screen image. The program draws onto
// the box through its canvas, which paints into that image and schedules a repaint of what it
// touched; the paint event only copies the image to the screen. The program's own paint handler
// runs when the toolkit asks for the box to be drawn anew (first show, new size, exposure), not
// after the program's own drawing; it runs right after that paint event, from the event loop.
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

class TPaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit TPaintBox(QWidget* Parent);

    TCanvas Canvas;
    std::function<void()> OnPaint;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void()> OnDblClick;
    // Enter or Space while the box has the keyboard focus.
    std::function<void()> OnActivate;

    // The screen image: what the box shows, in a 32-bit format that the toolkit draws fast, one
    // image pixel per device pixel of the screen. The canvas and the mouse work in these pixels.
    QImage& Screen() { return ScreenImage; }
    QSize DeviceSize() const;
    // The device pixel under the pointer.
    QPoint DevicePos(const QMouseEvent* Event) const;
    // Marks part of the screen image as drawn by the program; only copied on the next paint.
    void ScreenChanged(const QRect& R);

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

  private:
    QImage ScreenImage;
    QRegion OwnDrawing; // parts scheduled for repaint by the program's own drawing
    bool ScreenStale = true;
    bool ScreenBlank = true; // made for a new size and not yet whitened
    bool PaintHandlerQueued = false;

    void QueuePaintHandler();
    void MatchScreenToDevice();
};
