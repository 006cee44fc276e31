// The drawing box as the user sees it, through a journey of input into the window: the start, a
// few orientations (one seen from below), the grid off and on, hovering, a fixed colour with its
// dot, the colour's mark after typing RGB values, a drag of the apex and of each kind of marker,
// at two window sizes. Each screen is compared with a digest recorded in tests/render/screens/,
// one file per pixel ratio. QUAXEL_WRITE_SCREENS=1 records them anew (only when a change of the
// look is meant); a screen that differs is saved as a PNG file in the build's frames folder.
#include "WindowFixture.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <map>

namespace {

QString ReferenceFile(qreal Ratio) {
    return QStringLiteral(QUAXEL_TEST_DATA_DIR "/render/screens/dpr%1.txt").arg(Ratio);
}

// The pixels as RGB values, so that the alpha byte of a backing store does not count.
QString Digest(const QImage& Image) {
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const uint32_t rgbValue = row[x] & 0xFFFFFF;
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&rgbValue), 3));
        }
    }
    return QStringLiteral("%1x%2 %3")
        .arg(rgb.width())
        .arg(rgb.height())
        .arg(QString::fromLatin1(hash.result().toHex()));
}

std::map<QString, QString> ReadReferences(const QString& Path) {
    std::map<QString, QString> references;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return references;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            references[line.left(space)] = line.mid(space + 1);
    }
    return references;
}

class ScreenReference : public WindowTest {
  protected:
    qreal Ratio() const { return Window->BxBig->devicePixelRatioF(); }

    // A device pixel of the drawing box as a point of the window.
    QPoint BoxPoint(double X, double Y) const {
        const QPointF logical(X / Ratio(), Y / Ratio());
        return Window->BxBig->mapTo(Window.get(), logical).toPoint();
    }
    QPoint WidgetCentre(const QWidget* W) const {
        return W->mapTo(Window.get(), W->rect().center());
    }

    void Move(QPoint P) {
        QTest::mouseMove(Window->windowHandle(), P);
        Settle();
    }
    void Click(QPoint P) {
        QTest::mouseMove(Window->windowHandle(), P);
        QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, P);
        Settle();
    }
    void Drag(QPoint From, QPoint To) {
        Move(From);
        QTest::mousePress(Window->windowHandle(), Qt::LeftButton, {}, From);
        for (int step = 1; step <= 4; ++step)
            Move(From + (To - From) * step / 4);
        QTest::mouseRelease(Window->windowHandle(), Qt::LeftButton, {}, To);
        Settle();
    }
    // Types a number into a slider-edit's field as a user does: click, select all, type, Enter.
    void Type(TMultEdit& Edit, const QString& Number) {
        Click(WidgetCentre(Edit.Edit));
        QTest::keyClick(Window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : Number)
            QTest::keyClick(Window->windowHandle(), c.toLatin1());
        QTest::keyClick(Window->windowHandle(), Qt::Key_Return);
        Settle();
    }
    void Orient(int Kipp, int Dreh, int Rota) {
        Type(*Window->MuCub[0], QString::number(Kipp));
        Type(*Window->MuCub[1], QString::number(Dreh));
        Type(*Window->MuCub[2], QString::number(Rota));
    }
    // Waits out the window's end-of-resize timer, so that no layout falls into the journey.
    static void LetTheLayoutSettle() {
        QTest::qWait(400);
        Settle();
    }
    void ResizeWindow(int Width, int Height) {
        Window->resize(Width, Height);
        LetTheLayoutSettle();
    }

    // The markers' places, from the section positions as the ticks are placed.
    int TickOffset(double Cut) const { return int(std::lrint(Cut * Window->SmallScale)); }
    QPoint TickXTop() const {
        return BoxPoint(Window->CentreUR.X + TickOffset(Window->Cut[0]),
                        Window->RectUR.Top + 3 * Window->MarkScale);
    }
    QPoint TickYLeft() const {
        return BoxPoint(Window->RectUL.Left + 3 * Window->MarkScale,
                        Window->CentreUL.Y + TickOffset(Window->Cut[1]));
    }
    QPoint TickZLeft() const {
        return BoxPoint(Window->RectLL.Left + 3 * Window->MarkScale,
                        Window->CentreLL.Y - TickOffset(Window->Cut[2]));
    }
    QPoint TickZRight() const {
        return BoxPoint(Window->CentreLR.X - TickOffset(Window->Cut[2]),
                        Window->RectLR.Bottom - 3 * Window->MarkScale);
    }
    QPoint Apex() const {
        return BoxPoint(Window->BoxCentre.X + std::lrint(Window->MainCorners[7].x),
                        Window->BoxCentre.Y + std::lrint(Window->MainCorners[7].y));
    }
    QPoint Main(double Dx, double Dy) const {
        return BoxPoint(Window->BoxCentre.X + Dx * Window->SphereRadius,
                        Window->BoxCentre.Y + Dy * Window->SphereRadius);
    }

    struct Step {
        const char* Name;
        std::function<void()> Act;
    };

    // The whole journey at the window's present size; names get the size's prefix.
    std::vector<Step> Journey() {
        return {
            {"start", [] {}},
            {"orientation-a", [this] { Orient(40, 30, -20); }},
            {"grid-off", [this] { Click(WidgetCentre(Window->ChGitt)); }},
            {"grid-on", [this] { Click(WidgetCentre(Window->ChGitt)); }},
            {"from-below", [this] { Orient(120, -130, 75); }},
            {"orientation-c", [this] { Orient(170, 179, -180); }},
            {"orientation-d", [this] { Orient(65, -45, 10); }},
            {"hover", [this] { Move(Main(0.2, -0.15)); }},
            {"fixed-dot", [this] { Click(Main(-0.1, 0.25)); }},
            {"fixed-hover", [this] { Move(Main(0.3, 0.1)); }},
            {"released", [this] { Click(Main(0.3, 0.1)); }},
            {"typed-rgb",
             [this] {
                 Type(*Window->MuRGB[0], QStringLiteral("200"));
                 Type(*Window->MuRGB[2], QStringLiteral("40"));
             }},
            {"apex-drag", [this] { Drag(Apex(), Main(0.35, -0.3)); }},
            {"x-tick-drag", [this] { Drag(TickXTop(), TickXTop() + QPoint(9, 15)); }},
            {"y-tick-drag", [this] { Drag(TickYLeft(), TickYLeft() + QPoint(12, -8)); }},
            {"z-left-tick-drag", [this] { Drag(TickZLeft(), TickZLeft() + QPoint(5, -10)); }},
            {"z-right-tick-drag", [this] { Drag(TickZRight(), TickZRight() + QPoint(-11, -4)); }},
            {"hover-after-drag", [this] { Move(Main(-0.25, -0.2)); }},
        };
    }
};

} // namespace

TEST_F(ScreenReference, TheBoxShowsWhatItShowedBefore) {
    const bool record = qEnvironmentVariableIntValue("QUAXEL_WRITE_SCREENS") == 1;
    const QString path = ReferenceFile(Ratio());
    const std::map<QString, QString> references = ReadReferences(path);
    ASSERT_TRUE(record || !references.empty()) << "no references in " << path.toStdString();
    QStringList recorded;
    QDir().mkpath(QStringLiteral(QUAXEL_FRAME_DIR));
    // The window's screen as the program's partial repaints left it, and a paint of the whole
    // box: each must show the reference.
    const auto check = [&](const QString& name) {
        const QImage shown = BoxOnScreen();
        const QString digest = Digest(shown);
        recorded << name + ' ' + digest;
        EXPECT_EQ(Digest(BoxShown()), digest) << name.toStdString() << ": a whole paint differs";
        if (record)
            return;
        const auto known = references.find(name);
        ASSERT_NE(known, references.end()) << name.toStdString();
        if (known->second != digest) {
            const QString file =
                QStringLiteral(QUAXEL_FRAME_DIR "/differs-%1-dpr%2.png").arg(name).arg(Ratio());
            shown.save(file);
            ADD_FAILURE() << name.toStdString() << " differs; the screen is in "
                          << file.toStdString();
        }
    };
    LetTheLayoutSettle();
    for (const QSize size : {QSize(), QSize(897, 641)}) {
        if (size.isValid())
            ResizeWindow(size.width(), size.height());
        const QString prefix =
            QStringLiteral("%1x%2-").arg(Window->BxBig->width()).arg(Window->BxBig->height());
        for (const Step& step : Journey()) {
            step.Act();
            check(prefix + QString::fromLatin1(step.Name));
        }
    }
    if (record) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        QTextStream(&file) << recorded.join('\n') << '\n';
    }
}
