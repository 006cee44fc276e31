// Each view of the drawing box says in its tooltip what it shows, wherever the pointer rests on it.
#include "WindowFixture.h"

#include <QHelpEvent>
#include <QToolTip>
#include <string>

namespace {

class ViewToolTipsTest : public WindowTest {
  protected:
    // The tooltip that the box shows when the pointer rests on the box pixel P.
    QString ToolTipAt(QPoint P) {
        const QPoint at = (QPointF(P) / Window->BxBig->devicePixelRatioF()).toPoint();
        QHelpEvent help(QEvent::ToolTip, at, Window->BxBig->mapToGlobal(at));
        QApplication::sendEvent(Window->BxBig, &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
    QPoint Centre(TPoint C) const { return QPoint(C.X, C.Y); }
    // The pixel of the upper left view's square nearest to the main view's centre.
    QPoint InnerCornerOfUpperLeft() const {
        return QPoint(Window->RectUL.Right - 1, Window->RectUL.Bottom - 1);
    }
};

} // namespace

TEST_F(ViewToolTipsTest, EachViewSaysWhatItShowsAndFromWhere) {
    const TFoCube& w = *Window;
    const int r = w.SmallRadius;
    const struct {
        const char* Where;
        QPoint At;
        const char* Opens;    // the view's caption and place
        const char* SeenFrom; // and what it shows, seen from where
    } cases[] = {
        {"main centre", Centre(w.BoxCentre), "S:x-y, Hauptbild", "Tiefe z (z-S), von vorn"},
        {"main caption at the top", QPoint(w.BmpWidth / 2, 3), "S:x-y, Hauptbild", "von vorn"},
        {"main caption at the bottom", QPoint(w.BmpWidth / 2, w.BmpHeight - 3), "S:x-y", "vorn"},
        {"upper left", Centre(w.CentreUL), "U:x-y, links oben", "abgewandten Flächen"},
        {"upper left caption", QPoint(3, 3), "U:x-y", "Blick in den Würfel"},
        {"upper right", Centre(w.CentreUR), "O:x-y, rechts oben", "zugewandten Flächen"},
        {"upper right, near the x marker", QPoint(w.CentreUR.X, w.RectUR.Top + 2), "O:x-y",
         "Schnitt x (x-S)"},
        {"lower left", Centre(w.CentreLL), "S:x-z, links unten", "y (y-S), von unten gesehen"},
        {"lower left caption", QPoint(3, w.BmpHeight - 3), "S:x-z", "von unten"},
        {"lower right", Centre(w.CentreLR), "S:z-y, rechts unten", "x (x-S), von rechts"},
        {"lower right square, outside its circle", QPoint(w.RectLR.Right - 2, w.RectLR.Top + 2),
         "S:z-y", "von rechts"},
        // The inner corner of a corner view's square reaches into the main view's circle.
        {"upper left square, inside the main circle", InnerCornerOfUpperLeft(), "S:x-y",
         "Hauptbild"},
    };
    ASSERT_GT(r, 10);
    const QPoint inner = InnerCornerOfUpperLeft() - Centre(w.BoxCentre);
    ASSERT_LT(inner.x() * inner.x() + inner.y() * inner.y(), w.MainRadius * w.MainRadius);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where);
        const std::string text = ToolTipAt(c.At).toStdString();
        EXPECT_EQ(text.rfind(c.Opens, 0), 0u) << text;
        EXPECT_NE(text.find(c.SeenFrom), std::string::npos) << text;
    }
}

// As a user meets it: the pointer rests on one view, then on another.
TEST_F(ViewToolTipsTest, RestingPointerShowsTheTooltipOfTheViewUnderIt) {
    const struct {
        TPoint Centre;
        const char* Caption;
    } views[] = {{Window->CentreUR, "O:x-y"}, {Window->CentreLL, "S:x-z"}};
    // No button is held, whatever an earlier test left behind: a drag shows no tooltips.
    QTest::mouseRelease(Window->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    for (const auto& view : views) {
        const QPointF at =
            QPointF(view.Centre.X, view.Centre.Y) / Window->BxBig->devicePixelRatioF();
        QTest::mouseMove(Window->windowHandle(), Window->BxBig->mapTo(Window.get(), at.toPoint()));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QToolTip::isVisible() && QToolTip::text().startsWith(view.Caption); },
            3000))
            << view.Caption << ": " << QToolTip::text().toStdString();
    }
    QToolTip::hideText();
}
