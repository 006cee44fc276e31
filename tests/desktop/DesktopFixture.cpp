/*
 * Runs the program as a process of its own and talks to it only through command-line tools and
 * screenshots. SetUp finds the window, whose id the later queries and window commands use, and
 * waits for a first frame before the test body starts; TearDown closes the program and checks how
 * it ended. Since nothing signals that a click or key has taken effect, tests follow an input with
 * a polling wait, which takes screenshots and compares them with what a window map predicts. The
 * mouse helpers share a remembered pointer position, which has to match the real one.
 */
#include "DesktopFixture.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// Generous, for the sanitizer build on a busy machine; every wait polls.
constexpr int TimeoutMs = 30000;
constexpr int PollMs = 40;

QString Arg(int N) {
    return QString::number(N);
}

// "KEY=value" lines of xdotool's --shell output.
int ShellValue(const QByteArray& Out, const char* Key) {
    // The '=' belongs to the prefix, so that "X" matches the line "X=512", giving 512, but no
    // longer key that merely starts with X. A key that is absent gives 0.
    const QByteArray prefix = QByteArray(Key) + '=';
    for (const QByteArray& line : Out.split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).toInt();
    return 0;
}

} // namespace

bool Near(QRgb A, QRgb B, int Tolerance) {
    // Alpha is left out. With a Tolerance of 8, white is matched by any colour whose channels are
    // all 247 or more.
    return std::abs(qRed(A) - qRed(B)) <= Tolerance &&
           std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
           std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

QRgb ToRgb(TPackedColor C) {
    return qRgb(ColorByte(C, 0), ColorByte(C, 1), ColorByte(C, 2));
}

bool SameRegion(const QImage& A, const QImage& B, const QRect& R) {
    // An exact comparison without tolerance: one pixel that is one level off makes the regions
    // differ.
    return A.copy(R) == B.copy(R);
}

void DesktopTest::SetUp() {
    const QString missing = TVirtualDesktop::MissingTool();
    if (!missing.isEmpty())
        GTEST_SKIP() << "no virtual desktop, not installed: " << missing.toStdString();
    Desktop = &TVirtualDesktop::Shared();
    ASSERT_TRUE(Desktop->Failure().isEmpty()) << Desktop->Failure().toStdString();

    // Away from where the window will appear, so that it picks no colour on its own.
    const QByteArray location = XDoTool({QStringLiteral("getmouselocation"), "--shell"});
    // The desktop is shared, so the pointer may be anywhere. MoveTo trusts this value to decide
    // whether to move at all, so it must be read before the first MoveTo.
    Pointer = QPoint(ShellValue(location, "X"), ShellValue(location, "Y"));
    MoveTo(QPoint(2, 2));

    Program.setProcessEnvironment(ProgramEnvironment());
    Program.setProcessChannelMode(QProcess::ForwardedChannels);
    Program.start(QStringLiteral(QUAXEL_EXECUTABLE), {});
    ASSERT_TRUE(Program.waitForStarted(TimeoutMs)) << Program.errorString().toStdString();
    Window = QString::fromLatin1(
        XDoTool({"search", "--sync", "--onlyvisible", "--name", QStringLiteral("^Schnitte")})
            .split('\n')
            .value(0));
    ASSERT_FALSE(Window.isEmpty()) << "the window did not appear";
    // The ASSERT inside leaves only WaitForFirstFrame itself, not SetUp, so a step added after
    // this call would still run when the frame never came.
    WaitForFirstFrame();
}

void DesktopTest::WaitForFirstFrame() {
    // The window manager may still move the window after showing it.
    QImage shot;
    // ShowsFirstFrame is virtual and asks for the client rectangle anew for each screenshot, so a
    // window that is moved meanwhile is still found.
    ASSERT_TRUE(WaitFor([this](const QImage& screen) { return ShowsFirstFrame(screen); }, shot))
        << "the first frame did not appear";
}

bool DesktopTest::ShowsMainView(const QImage& Screen, const TWindowMap& Map) {
    // Points beside the centre rather than on it, where the dot may cover the fill. All three must
    // match within one level per channel.
    for (const QPoint offset : {QPoint(8, 8), QPoint(-8, 8), QPoint(8, -12)}) {
        TPackedColor expected = 0;
        Map.MainViewColour(offset, expected);
        if (!Near(Screen.pixel(Map.MainCentre() + offset), ToRgb(expected)))
            return false;
    }
    return true;
}

void DesktopTest::TearDown() {
    // This also runs after a skipped or failed SetUp. If the program never started, it is not
    // running and Window is empty, so neither branch applies and nothing further is reported.
    if (Program.state() != QProcess::NotRunning)
        CloseProgram();
    else if (!Window.isEmpty())
        ADD_FAILURE() << "the program ended during the test, exit code " << Program.exitCode();
}

// As a user does: Alt+F4 to whatever window is in front (a box left open by a failed check
// first), until the program has ended.
void DesktopTest::CloseProgram() {
    for (int attempt = 0; attempt < 3 && Program.state() != QProcess::NotRunning; ++attempt) {
        Key(QStringLiteral("alt+F4"));
        // Returns as soon as the program ends, so three attempts take 15 s at most. It also
        // updates Program.state(), which the loop condition reads.
        Program.waitForFinished(5000);
    }
    if (Program.state() != QProcess::NotRunning) {
        ADD_FAILURE() << "Alt+F4 did not close the program";
        Program.kill();
        Program.waitForFinished(TimeoutMs);
        // A killed program has no normal exit, so the checks below would only add failures to the
        // one already reported.
        return;
    }
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Program.exitCode(), 0);
}

QByteArray DesktopTest::XDoTool(const QStringList& Args) const {
    return Desktop->Run(QStringLiteral("xdotool"), Args, TimeoutMs);
}

QString DesktopTest::ClipboardText() const {
    return QString::fromUtf8(
        Desktop->Run(QStringLiteral("xclip"), {QStringLiteral("-o"), "-selection", "clipboard"}));
}

QRect DesktopTest::ClientRect() const {
    return WindowRect(Window);
}

QRect DesktopTest::WindowRect(const QString& Id) const {
    // xdotool's getwindowgeometry counts a reparenting window manager's title bar twice.
    const QByteArray out = Desktop->Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id});
    const auto value = [&out](const char* Label) {
        // For "Width: 792" the rest of the line after the label is trimmed and read as 792. A
        // label that is not found gives 0, so output without any of them yields an empty
        // rectangle.
        const int at = out.indexOf(Label);
        return at < 0 ? 0
                      : out.mid(at + int(qstrlen(Label))).split('\n').value(0).trimmed().toInt();
    };
    return QRect(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
                 value("Height:"));
}

QMargins DesktopTest::FrameExtents() const {
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QByteArray out = Desktop->Run(QStringLiteral("xprop"),
                                        {QStringLiteral("-id"), Window, "_NET_FRAME_EXTENTS"});
    // Without a '=', indexOf gives -1 and the whole text is split; a message that does not fall
    // into four parts ends in empty margins.
    const QList<QByteArray> n = out.mid(out.indexOf('=') + 1).split(',');
    if (n.size() != 4)
        return {};
    // QMargins takes left, top, right, bottom, so the middle two change places: "1, 2, 24, 3"
    // becomes left 1, top 24, right 2, bottom 3.
    return QMargins(n[0].trimmed().toInt(), n[2].trimmed().toInt(), n[1].trimmed().toInt(),
                    n[3].trimmed().toInt());
}

QString DesktopTest::Caption() const {
    return WindowName(Window);
}

QString DesktopTest::WindowName(const QString& Id) const {
    return QString::fromUtf8(XDoTool({QStringLiteral("getwindowname"), Id})).trimmed();
}

QString DesktopTest::ActiveWindow() const {
    // Trimmed of its newline, so that tests can compare the id directly with Window.
    return QString::fromLatin1(XDoTool({QStringLiteral("getactivewindow")})).trimmed();
}

void DesktopTest::MoveTo(QPoint P) {
    // With --sync, xdotool would wait for ever for a move to where the pointer already is.
    if (P == Pointer)
        return;
    XDoTool({QStringLiteral("mousemove"), "--sync", Arg(P.x()), Arg(P.y())});
    // Any pointer move that bypasses this function would leave Pointer stale and could bring back
    // the endless wait.
    Pointer = P;
}

void DesktopTest::Click(QPoint P) {
    MoveTo(P);
    XDoTool({QStringLiteral("click"), "1"});
}

void DesktopTest::DoubleClick(QPoint P) {
    MoveTo(P);
    // The 80 ms between the clicks must stay below the double-click interval, or they count as two
    // single clicks.
    XDoTool({QStringLiteral("click"), "--repeat", "2", "--delay", "80", "1"});
}

void DesktopTest::Drag(QPoint From, QPoint To) {
    MoveTo(From);
    XDoTool({QStringLiteral("mousedown"), "1"});
    // Multiplying before dividing makes the last step land exactly on To: from x = 10 to 50 the
    // stops are 20, 30, 40 and 50. Dividing first would round each step and could miss it.
    constexpr int Steps = 4;
    for (int i = 1; i <= Steps; ++i)
        MoveTo(From + (To - From) * i / Steps);
    XDoTool({QStringLiteral("mouseup"), "1"});
}

void DesktopTest::Wheel(QPoint P, int Notches) {
    MoveTo(P);
    // X reports the wheel as buttons, 4 for up and 5 for down, so -3 notches become three clicks
    // of button 5.
    XDoTool({QStringLiteral("click"), "--repeat", Arg(std::abs(Notches)), "--delay", "30",
             Notches > 0 ? "4" : "5"});
}

void DesktopTest::Key(const QString& Keys) {
    XDoTool({QStringLiteral("key"), Keys});
}

void DesktopTest::Type(const QString& Text) {
    XDoTool({QStringLiteral("type"), "--delay", "30", Text});
}

void DesktopTest::Minimise() {
    XDoTool({QStringLiteral("windowminimize"), "--sync", Window});
}

void DesktopTest::Restore() {
    XDoTool({QStringLiteral("windowactivate"), "--sync", Window});
}

bool DesktopTest::Viewable() const {
    // The map state of a minimised window reads differently, so the word is missing then.
    return Desktop->Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Window})
        .contains("IsViewable");
}

QImage DesktopTest::Shot() const {
    return Desktop->Screenshot();
}

bool DesktopTest::WaitFor(const std::function<bool(const QImage&)>& Seen, QImage& Last) const {
    const QDeadlineTimer deadline(TimeoutMs);
    for (;;) {
        Last = Shot();
        // The look comes before the deadline check, so even a slow screenshot is judged once. A
        // null image is never passed to Seen, which may therefore read pixels freely.
        if (!Last.isNull() && Seen(Last))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(PollMs);
    }
}

bool DesktopTest::WaitUntil(const std::function<bool()>& Holds) const {
    const QDeadlineTimer deadline(TimeoutMs);
    while (!Holds()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(PollMs);
    }
    return true;
}

QImage DesktopTest::SettledShot() const {
    QImage before = Shot(), after;
    const QDeadlineTimer deadline(TimeoutMs);
    for (;;) {
        QThread::msleep(150);
        after = Shot();
        // Two equal screenshots 150 ms apart count as settled. While an animation runs this may
        // not happen; then the latest one is returned at the deadline, without a failure.
        if (after == before || deadline.hasExpired())
            return after;
        before = after;
    }
}

bool DesktopTest::ShowsLayout(const QImage& Screen, const TWindowMap& Map) const {
    // An unreadable field gives an empty optional, which is not equal to 0, so it counts as a
    // different layout. The pixel test comes first and spares reading the numbers when it fails.
    return ShowsMainView(Screen, Map) && Number(Screen, Map, TSliderEditId::Kipp) == 0 &&
           Number(Screen, Map, TSliderEditId::ZS) == 0;
}

std::optional<int> DesktopTest::Number(const QImage& Screen, const TWindowMap& Map,
                                       TSliderEditId Id) const {
    const TSliderEditKind& kind = Kind(Id);
    const std::optional<TNumberReading> reading =
        ReadNumber(Screen, Map.Field(Id), kind.Min, kind.Max);
    if (!reading)
        return std::nullopt;
    return reading->Value;
}

bool DesktopTest::WaitForNumber(const TWindowMap& Map, TSliderEditId Id, int Expected,
                                QImage& Last) const {
    // A field that cannot be read yet compares unequal to Expected, so the wait goes on.
    return WaitFor([&](const QImage& screen) { return Number(screen, Map, Id) == Expected; }, Last);
}

QProcessEnvironment ScaledDesktopTest::ProgramEnvironment() const {
    QProcessEnvironment env = DesktopTest::ProgramEnvironment();
    // Replaces a scale factor that the base environment may already hold.
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Scale()));
    return env;
}

bool ScaledDesktopTest::ShowsFirstFrame(const QImage& Screen) const {
    return ShowsAFill(Screen, OnScreen(LogicalMap().MainCentre() + QPoint(8, 8)));
}

TWindowMap ScaledDesktopTest::LogicalMap() const {
    const QRect client = ClientRect();
    // Only the size is divided; the corner stays in screen pixels. At scale 1.5 a client of 1188 x
    // 860 becomes 792 x 573.
    return TWindowMap(QRect(client.topLeft(), (QSizeF(client.size()) / Scale()).toSize()), false);
}

QPoint ScaledDesktopTest::OnScreen(QPoint Logical) const {
    const QPoint origin = ClientRect().topLeft();
    // Scales the distance from the window's corner, the point LogicalMap left unscaled. With the
    // corner at (100, 50) and scale 1.5, (108, 58) goes to (112, 62).
    return origin + (QPointF(Logical - origin) * Scale()).toPoint();
}

bool ShowsAFill(const QImage& Screen, QPoint P) {
    const QRgb centre = Screen.pixel(P);
    // White has to be ruled out first, because an empty white area is just as even as a fill and
    // would pass the neighbour test.
    if (Near(centre, qRgb(255, 255, 255), 8))
        return false;
    // Neighbours are compared with the centre, not with each other. P must lie at least one pixel
    // inside the screenshot.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!Near(Screen.pixel(P + QPoint(dx, dy)), centre, 12))
                return false;
    return true;
}
