// The start-up timing's frame line: the program started with QUAXEL_FRAME_REPORT on a desktop says
// when its first whole frame is on the screen, without any input to make it paint again.
#include "VirtualDesktop.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <gtest/gtest.h>

TEST(DesktopFrameReport, TheFirstFrameIsReportedWithoutInput) {
    const QString missing = TVirtualDesktop::MissingTool();
    if (!missing.isEmpty())
        GTEST_SKIP() << "no virtual desktop, not installed: " << missing.toStdString();
    const TVirtualDesktop& desktop = TVirtualDesktop::Shared();
    ASSERT_TRUE(desktop.Failure().isEmpty()) << desktop.Failure().toStdString();
    // Away from where the window will appear: a pointer over it would make it paint again.
    desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), "--sync", "1", "1"});

    QProcess program;
    QProcessEnvironment env = desktop.Environment();
    env.insert(QStringLiteral("QUAXEL_FRAME_REPORT"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(QUAXEL_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();
    const QByteArray window =
        desktop
            .Run(QStringLiteral("xdotool"),
                 {"search", "--sync", "--onlyvisible", "--name", QStringLiteral("^Schnitte")},
                 30000)
            .trimmed();
    EXPECT_FALSE(window.isEmpty()) << "the window did not appear";

    QByteArray out;
    const QDeadlineTimer deadline(window.isEmpty() ? 0 : 10000);
    while (!out.contains('\n') && !deadline.hasExpired() && program.state() == QProcess::Running) {
        program.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        out += program.readAllStandardOutput();
    }
    EXPECT_TRUE(out.startsWith("frame "))
        << "no frame line within 10 s of the window's mapping: " << out.toStdString();
    EXPECT_TRUE(out.contains(" window=792x573 ")) << out.toStdString();

    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }
}
