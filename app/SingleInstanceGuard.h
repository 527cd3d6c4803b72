#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace lexidot {

// Lets one copy of the program run per user. Testing and taking the guard is
// one atomic step, and the system drops it when the process ends, however it
// ends, so a crashed copy never blocks the next start. On Windows the guard is
// a named mutex "SingleInstanceProgram" in the session's namespace; elsewhere
// it is an exclusive flock() on a file of that name in a folder of the user's,
// and only on a regular file that the user owns and that has no other name.
class SingleInstanceGuard
{
public:
    enum class State {
        Owned,         // this process holds the guard
        HeldElsewhere, // another copy holds it
        Unavailable,   // no guard could be made; the program runs without one
    };

    static constexpr const char* name = "SingleInstanceProgram";

    /// Tries to take the guard of the current user.
    SingleInstanceGuard();
#ifndef _WIN32
    /// Tries to take the guard in @p directory. An empty directory gives Unavailable.
    explicit SingleInstanceGuard(const std::string& directory);
#endif
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    State state() const
    {
        return m_state;
    }

#ifndef _WIN32
    /// Why the guard is Unavailable, in words for a one-line message; empty otherwise.
    const std::string& problem() const
    {
        return m_problem;
    }

    /// Why the runtime folder was passed over for the lock, in words for a
    /// one-line message; empty when it was used or is not set.
    const std::string& runtimeFolderProblem() const
    {
        return m_runtimeFolderProblem;
    }

    /// Where the guard of the current user lives: $XDG_RUNTIME_DIR when it
    /// is a folder of the user's that only the user may enter (mode 0700),
    /// as the XDG rules require of it; else the folder "lexidot" that
    /// privateFolder() makes in the user's cache folder ($XDG_CACHE_HOME,
    /// else ~/.cache), which other users cannot write to. Empty when none can
    /// be used. Why a runtime folder that is set was passed over goes to
    /// @p runtimeFolderProblem when given.
    static std::string lockDirectory(std::string* runtimeFolderProblem = nullptr);

    /// Makes sure @p path is a real folder that @p uid owns and only it can
    /// enter, creating it with mode 0700 when missing. Refuses (nullopt) a
    /// folder that another user owns or a link in its place, so that nobody
    /// else can plant or hold the lock file.
    static std::optional<std::string> privateFolder(const std::string& path, uid_t uid);
#endif

private:
#ifdef _WIN32
    void* m_mutex = nullptr;
#else
    void take(const std::string& directory);
    bool refuseForeignFile(const std::string& path);

    int m_fd = -1;
    std::string m_problem;
    std::string m_runtimeFolderProblem;
#endif
    State m_state = State::Unavailable;
};

} // namespace lexidot
