// The real program under a virtual X server, looked at the way a user sees it.
#include "scene/CubeState.h"
#include "ui/LayoutPlan.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Capture {
    QString Caption;
    QRect Geometry;
    QImage Screen;
};

Capture RunUnderXvfb(const QString& shot) {
    const QString script =
        QStringLiteral("\"%1\" & sleep 3; w=$(xdotool search --name 'Schnitte' | head -n 1); "
                       "xdotool getwindowname \"$w\"; xdotool getwindowgeometry --shell \"$w\"; "
                       "import -window root \"%2\"; kill %%1")
            .arg(QStringLiteral(QUAXEL_EXECUTABLE), shot);
    QProcess xvfb;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    xvfb.setProcessEnvironment(env);
    xvfb.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                            QStringLiteral("-screen 0 1280x1024x24"),
                                            QStringLiteral("sh"), QStringLiteral("-c"), script});
    Capture capture;
    if (!xvfb.waitForFinished(60000))
        return capture;
    const QStringList lines = QString::fromUtf8(xvfb.readAllStandardOutput()).split('\n');
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString& line : lines) {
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
    capture.Screen.load(shot);
    return capture;
}

} // namespace

TEST(Screenshot, RealWindowShowsTheSectionInTrueColours) {
    for (const char* tool : {"xvfb-run", "xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool
                         << " is not installed (Debian packages xvfb, xdotool, imagemagick)";
    QTemporaryDir dir;
    const Capture capture = RunUnderXvfb(dir.filePath(QStringLiteral("screen.png")));
    ASSERT_FALSE(capture.Screen.isNull()) << "no screenshot";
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
    for (const QPoint offset : {QPoint(8, 8), QPoint(-8, 8), QPoint(8, -12)}) {
        TPackedColor expected = 0;
        PosToRGB(MatVect(scene.ViewMatrix, MakeVect(offset.x(), offset.y(), scene.CutZ)), expected);
        const QRgb shown = capture.Screen.pixel(centre + offset);
        EXPECT_LE(std::abs(qRed(shown) - ColorByte(expected, 0)), 1)
            << offset.x() << "," << offset.y();
        EXPECT_LE(std::abs(qGreen(shown) - ColorByte(expected, 1)), 1);
        EXPECT_LE(std::abs(qBlue(shown) - ColorByte(expected, 2)), 1);
    }
}
