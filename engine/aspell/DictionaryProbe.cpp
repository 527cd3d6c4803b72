#include "engine/aspell/DictionaryProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace lexidot {

namespace {

constexpr char loadedMark = 'L';

// The child's side: one byte on @p out once loaded, then its exit code.
// _exit, not exit: the parent's atexit handlers and buffers are not the child's.
[[noreturn]] void runChild(int out, const std::function<void()>& load, const std::function<void()>& use)
{
    // A crash handler of the parent's (a test framework's, a sanitizer's)
    // would report the child's crash as its own: the child just dies.
    for (const int fatal : {SIGBUS, SIGSEGV, SIGABRT, SIGILL, SIGFPE})
        ::signal(fatal, SIG_DFL);
    int code = 0;
    try {
        load();
        if (::write(out, &loadedMark, 1) != 1)
            ::_exit(1);
        use();
    } catch (...) {
        code = 1;
    }
    ::_exit(code);
}

enum class PipeEvent { Byte, Closed, TimedOut };

// The next thing on @p in within @p limit: a byte, or its end, which comes
// when the child ends, or nothing.
PipeEvent nextEvent(int in, std::chrono::milliseconds limit, char& byte)
{
    pollfd ready{in, POLLIN, 0};
    int polled;
    do
        polled = ::poll(&ready, 1, int(limit.count()));
    while (polled < 0 && errno == EINTR);
    if (polled <= 0)
        return PipeEvent::TimedOut;
    return ::read(in, &byte, 1) == 1 ? PipeEvent::Byte : PipeEvent::Closed;
}

DictionaryProbe::Outcome outcomeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? DictionaryProbe::Outcome::Works : DictionaryProbe::Outcome::Throws;
    return DictionaryProbe::Outcome::Damaged;
}

} // namespace

DictionaryProbe::Outcome DictionaryProbe::run(const std::function<void()>& load, const std::function<void()>& use,
                                              std::chrono::milliseconds loadLimit, std::chrono::milliseconds useLimit)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return Outcome::Works; // no probe to be had: the program loads as it always did
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return Outcome::Works;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        runChild(pipeEnds[1], load, use);
    }
    ::close(pipeEnds[1]);
    char byte = 0;
    PipeEvent event = nextEvent(pipeEnds[0], loadLimit, byte);
    if (event == PipeEvent::Byte)
        event = nextEvent(pipeEnds[0], useLimit, byte);
    ::close(pipeEnds[0]);
    int status = 0;
    if (event == PipeEvent::TimedOut) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return Outcome::Damaged;
    }
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return outcomeOf(status);
}

} // namespace lexidot
