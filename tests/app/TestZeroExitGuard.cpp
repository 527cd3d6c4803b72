#include "app/ZeroExitGuard.h"

#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace {

// The exit code of a child process that runs @p body.
int exitCodeOf(const std::function<void()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::_Exit(99);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Also spares the child LeakSanitizer's check at exit, which would count
// what the test program's libraries still hold.
void endWithThree()
{
    std::_Exit(3);
}

} // namespace

class TestZeroExitGuard : public QObject
{
    Q_OBJECT

private slots:
    void exitCode_data()
    {
        QTest::addColumn<std::function<void()>>("body");
        QTest::addColumn<int>("code");
        QTest::newRow("exit(1) while guarded, as Qt's X11 platform does when the display is gone")
            << std::function<void()>([] {
                   lexidot::ZeroExitGuard guard;
                   std::exit(1);
               })
            << 0;
        // The handler registered before the guard's runs after it and ends with 3,
        // unless the guard's ends the process first.
        QTest::newRow("exit after the guard ended") << std::function<void()>([] {
            std::atexit(endWithThree);
            {
                lexidot::ZeroExitGuard guard;
            }
            std::exit(1);
        }) << 3;
        QTest::newRow("a second guard after the first guards again") << std::function<void()>([] {
            {
                lexidot::ZeroExitGuard first;
            }
            lexidot::ZeroExitGuard second;
            std::exit(5);
        }) << 0;
    }

    void exitCode()
    {
        QFETCH(std::function<void()>, body);
        QFETCH(int, code);
        QCOMPARE(exitCodeOf(body), code);
    }
};

QTEST_APPLESS_MAIN(TestZeroExitGuard)
#include "TestZeroExitGuard.moc"
