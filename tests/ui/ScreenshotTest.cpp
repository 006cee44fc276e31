// The real program under a virtual X server, looked at the way a user sees it.
#include "scene/CubeState.h"
#include "ui/LayoutPlan.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The window's caption and place, read once it is mapped; the screen, taken until a look at it
// says it shows what it should or the time runs out.
struct Capture {
    QString Caption;
    QRect Geometry;
    QImage Screen;
};

// The program under a bare X server (no window manager). Once its window is mapped, the script
// takes screenshots one after another into Folder until the file "stop" appears there.
class TBareServer {
  public:
    explicit TBareServer(const QString& Folder) : Folder(Folder) {
        const QString script =
            QStringLiteral(
                "\"%1\" & w=$(xdotool search --sync --onlyvisible --name 'Schnitte' | head -n 1); "
                "xdotool getwindowname \"$w\"; xdotool getwindowgeometry --shell \"$w\"; "
                "while [ ! -e \"%2/stop\" ]; do import -window root \"%2/next.png\" && "
                "mv \"%2/next.png\" \"%2/screen.png\"; sleep 0.1; done; kill %%1")
                .arg(QStringLiteral(QUAXEL_EXECUTABLE), Folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        Xvfb.setProcessEnvironment(env);
        Xvfb.start(QStringLiteral("xvfb-run"),
                   {QStringLiteral("-a"), QStringLiteral("-s"),
                    QStringLiteral("-screen 0 1280x1024x24"), QStringLiteral("sh"),
                    QStringLiteral("-c"), script});
    }
    ~TBareServer() {
        QFile(Folder + QStringLiteral("/stop")).open(QIODevice::WriteOnly);
        if (!Xvfb.waitForFinished(20000))
            Xvfb.kill();
        Xvfb.waitForFinished();
    }

    // The caption and the geometry, once the window is mapped; empty if it never is.
    Capture Window() {
        Capture capture;
        QByteArray out;
        QDeadlineTimer deadline(60000);
        while (!out.contains("HEIGHT=") && !deadline.hasExpired() &&
               Xvfb.state() != QProcess::NotRunning) {
            Xvfb.waitForReadyRead(200);
            out += Xvfb.readAllStandardOutput();
        }
        int x = 0, y = 0, width = 0, height = 0;
        for (const QString& line : QString::fromUtf8(out).split('\n')) {
            if (line.startsWith(QLatin1String("X=")))
                x = line.mid(2).toInt();
            else if (line.startsWith(QLatin1String("Y=")))
                y = line.mid(2).toInt();
            else if (line.startsWith(QLatin1String("WIDTH=")))
                width = line.mid(6).toInt();
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                height = line.mid(7).toInt();
            else if (line.startsWith(QLatin1String("Schnitte")))
                capture.Caption = line;
        }
        capture.Geometry = QRect(x, y, width, height);
        return capture;
    }

    // Screenshots until Seen holds on one or 30 s have passed; the last one taken.
    QImage ScreenWhere(const std::function<bool(const QImage&)>& Seen) {
        QImage screen;
        QDeadlineTimer deadline(30000);
        do {
            QThread::msleep(50);
            screen.load(Folder + QStringLiteral("/screen.png"));
        } while (!(!screen.isNull() && Seen(screen)) && !deadline.hasExpired());
        return screen;
    }

  private:
    QString Folder;
    QProcess Xvfb;
};

} // namespace

TEST(Screenshot, RealWindowShowsTheSectionInTrueColours) {
    for (const char* tool : {"xvfb-run", "xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool
                         << " is not installed (Debian packages xvfb, xdotool, imagemagick)";
    QTemporaryDir dir;
    TBareServer server(dir.path());
    const Capture capture = server.Window();
    ASSERT_FALSE(capture.Geometry.isEmpty()) << "the window did not appear";
    EXPECT_EQ(capture.Caption,
              QStringLiteral("Schnitte durch den RGB-Farbwürfel mit HSL-Werten  (F1: Hilfe)"));

    // Where the drawing box lies in that window, worked out as the window does it.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const TLayoutPlan plan =
        PlanLayout({metrics.horizontalAdvance(QStringLiteral("-180")), metrics.height(),
                    capture.Geometry.width(), capture.Geometry.height(), false, 17});
    TCubeState scene;
    scene.InitBaseMatrix();
    scene.CalcViewGeometry(plan.BxBig.Width, plan.BxBig.Height);
    const QPoint centre = capture.Geometry.topLeft() + QPoint(plan.BxBig.Left, plan.BxBig.Top) +
                          QPoint(scene.BoxCentre.X, scene.BoxCentre.Y);
    // Beside the centre, between the edges that meet there: the section's own colours.
    const QPoint offsets[] = {QPoint(8, 8), QPoint(-8, 8), QPoint(8, -12)};
    const auto expected = [&](QPoint Offset) {
        TPackedColor c = 0;
        PosToRGB(MatVect(scene.ViewMatrix, MakeVect(Offset.x(), Offset.y(), scene.CutZ)), c);
        return c;
    };
    const auto near = [](QRgb Shown, TPackedColor Expected) {
        return std::abs(qRed(Shown) - ColorByte(Expected, 0)) <= 1 &&
               std::abs(qGreen(Shown) - ColorByte(Expected, 1)) <= 1 &&
               std::abs(qBlue(Shown) - ColorByte(Expected, 2)) <= 1;
    };
    const QImage screen = server.ScreenWhere([&](const QImage& shot) {
        for (const QPoint offset : offsets)
            if (!shot.rect().contains(centre + offset) ||
                !near(shot.pixel(centre + offset), expected(offset)))
                return false;
        return true;
    });
    ASSERT_FALSE(screen.isNull()) << "no screenshot";
    for (const QPoint offset : offsets) {
        const QRgb shown = screen.pixel(centre + offset);
        EXPECT_TRUE(near(shown, expected(offset)))
            << offset.x() << "," << offset.y() << " shows " << qRed(shown) << "," << qGreen(shown)
            << "," << qBlue(shown);
    }
}
