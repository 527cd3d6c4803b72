/*
 * Feeds choosePlatform() made-up environments and scripted answers, so that the choice between X11
 * and Wayland is tested without a display server. A row holds the variables, what would answer,
 * the platform expected and the probes expected in order, so one probe too many fails it even when
 * the platform is right. Taken together the rows fix the order: a platform named by the user wins
 * with nothing tried, then X is asked if DISPLAY is set, then a Wayland socket if the session type
 * or WAYLAND_DISPLAY points to one. How that socket's path is put together is tested separately.
 */
#include "app/PlatformChoice.h"

#include <QTest>

using lexidot::DisplayEnvironment;
using lexidot::Platform;

// Lets a Platform travel in the test table's columns. The macro has to stand outside any namespace
// and before the first use of the type as a column.
Q_DECLARE_METATYPE(lexidot::Platform)

namespace {

// Probes that answer from the row and note what was asked.
struct ScriptedProbes
{
    // The test fills these fields by position, so their order matters.
    bool xUp = false;
    // The one path that answers; rows where no Wayland socket is up leave it empty.
    QByteArray waylandSocketUp;
    // In the order of the calls: "x" for the X server, the full path for a Wayland socket.
    QByteArrayList asked;

    // Both lambdas hold a pointer to this object, so it has to stay in place for as long as the
    // returned probes are in use.
    lexidot::DisplayProbes probes()
    {
        return {[this] {
                    asked << "x";
                    return xUp;
                },
                [this](const QByteArray& path) {
                    asked << path;
                    return path == waylandSocketUp;
                }};
    }
};

} // namespace

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosePlatform_data()
    {
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<bool>("xUp");
        QTest::addColumn<QByteArray>("waylandSocketUp");
        QTest::addColumn<Platform>("platform");
        QTest::addColumn<QByteArrayList>("asked");

        // Lies in the runtime folder that choosePlatform() below puts into each environment, so
        // the two have to change together.
        const QByteArray wl0 = "/run/user/1000/wayland-0";
        const QByteArray none;
        // Both would answer, yet X11 is chosen and the Wayland socket is not even asked.
        QTest::newRow("Wayland session with XWayland")
            << none << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << true << wl0
            << Platform::X11 << QByteArrayList{"x"};
        // DISPLAY is set but X does not answer, so the choice moves on: "x" is asked first, then
        // the socket.
        QTest::newRow("Wayland session, XWayland not running")
            << none << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << false << wl0
            << Platform::Wayland << QByteArrayList{"x", wl0};
        QTest::newRow("Wayland only, no DISPLAY") << none << none << QByteArray("wayland-0") << QByteArray("wayland")
                                                  << false << wl0 << Platform::Wayland << QByteArrayList{wl0};
        // WAYLAND_DISPLAY is empty, so the name wayland-0 is assumed and the path asked is
        // /run/user/1000/wayland-0.
        QTest::newRow("session type only: the default socket") << none << none << none << QByteArray("wayland") << false
                                                               << wl0 << Platform::Wayland << QByteArrayList{wl0};
        // The variable is enough by itself, even with a session type of "tty".
        QTest::newRow("WAYLAND_DISPLAY without session type")
            << none << none << QByteArray("wayland-1") << QByteArray("tty") << false
            << QByteArray("/run/user/1000/wayland-1") << Platform::Wayland
            << QByteArrayList{"/run/user/1000/wayland-1"};
        // A path that starts with a slash is asked as it stands, without the runtime folder in
        // front.
        QTest::newRow("absolute WAYLAND_DISPLAY")
            << none << none << QByteArray("/tmp/compositor") << none << false << QByteArray("/tmp/compositor")
            << Platform::Wayland << QByteArrayList{"/tmp/compositor"};
        QTest::newRow("X11 session") << none << QByteArray(":0") << none << QByteArray("x11") << true << none
                                     << Platform::X11 << QByteArrayList{"x"};
        // The default socket would answer here, but neither the session type nor WAYLAND_DISPLAY
        // speaks of Wayland. It is left alone, and the result is None.
        QTest::newRow("Wayland socket of an X11 session is not tried")
            << none << QByteArray(":0") << none << QByteArray("x11") << false << wl0 << Platform::None
            << QByteArrayList{"x"};
        QTest::newRow("nothing answers") << none << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
                                         << false << none << Platform::None << QByteArrayList{"x", wl0};
        QTest::newRow("no session at all")
            << none << none << none << none << false << none << Platform::None << QByteArrayList{};
        // X and the Wayland socket would both answer; the empty list shows that the user's choice
        // is taken without checking it.
        QTest::newRow("user's platform, nothing tried")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << true
            << wl0 << Platform::AsChosen << QByteArrayList{};
        QTest::newRow("user's offscreen without any display")
            << QByteArray("offscreen") << none << none << none << false << none << Platform::AsChosen
            << QByteArrayList{};
        // Set but empty, unlike the null value in the other rows. It counts as unset, so X is
        // asked as usual.
        QTest::newRow("empty QT_QPA_PLATFORM is no choice")
            << QByteArray("") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << true << wl0
            << Platform::X11 << QByteArrayList{"x"};
    }

    void choosePlatform()
    {
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(bool, xUp);
        QFETCH(QByteArray, waylandSocketUp);
        QFETCH(Platform, platform);
        QFETCH(QByteArrayList, asked);

        const DisplayEnvironment environment{qpaPlatform, display, waylandDisplay, sessionType, "/run/user/1000"};
        ScriptedProbes probes{xUp, waylandSocketUp, {}};
        QCOMPARE(lexidot::choosePlatform(environment, probes.probes()), platform);
        // Compares order as well as content, so {wl0, "x"} would fail where {"x", wl0} is
        // expected.
        QCOMPARE(probes.asked, asked);
    }

    void waylandSocketPath_data()
    {
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("runtimeDir");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("name") << QByteArray("wayland-1") << QByteArray("/run/user/7")
                              << QByteArray("/run/user/7/wayland-1");
        QTest::newRow("default name") << QByteArray() << QByteArray("/run/user/7")
                                      << QByteArray("/run/user/7/wayland-0");
        QTest::newRow("absolute path") << QByteArray("/tmp/w") << QByteArray() << QByteArray("/tmp/w");
        // A bare name needs a folder to stand in. Without one the result is empty, not a path
        // relative to the current folder.
        QTest::newRow("no runtime folder") << QByteArray("wayland-0") << QByteArray() << QByteArray();
    }

    void waylandSocketPath()
    {
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, runtimeDir);
        QFETCH(QByteArray, path);
        // The first two fields, the user's platform and DISPLAY, stay empty because the rows vary
        // only the Wayland name and the runtime folder.
        QCOMPARE(lexidot::waylandSocketPath({{}, {}, waylandDisplay, "wayland", runtimeDir}), path);
    }
};

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "TestPlatformChoice.moc"
