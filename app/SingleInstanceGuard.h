#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// Lets one copy of the program run per user. The guard is an exclusive
// flock() on a file named "SingleInstanceProgram": testing and taking it is
// one atomic step, and the kernel drops the lock when the process ends,
// however it ends, so a crashed copy never blocks the next start.
class SingleInstanceGuard
{
public:
    enum class State {
        Owned,         // this process holds the guard
        HeldElsewhere, // another copy holds it
        Unavailable,   // no guard could be made; the program runs without one
    };

    /// Tries to take the guard in @p directory (see lockDirectory()).
    /// An empty directory gives Unavailable.
    explicit SingleInstanceGuard(const std::string& directory);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    State state() const { return m_state; }

    /// Where the guard of the current user lives: $XDG_RUNTIME_DIR when set,
    /// else the private folder that privateTempDirectory() gives under
    /// $TMPDIR or /tmp. Empty when neither can be used.
    static std::string lockDirectory();

    /// Makes sure "<tempRoot>/lexidot-<uid>" is a real folder that @p uid owns
    /// and only it can enter, creating it with mode 0700 when missing. Refuses
    /// (nullopt) a folder that another user owns or a link in its place, so
    /// that nobody else can plant or hold the lock file.
    static std::optional<std::string> privateTempDirectory(const std::string& tempRoot, uid_t uid);

    static constexpr const char* fileName = "SingleInstanceProgram";

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};
