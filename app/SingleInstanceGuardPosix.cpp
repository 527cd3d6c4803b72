#include "app/SingleInstanceGuard.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

SingleInstanceGuard::SingleInstanceGuard(const std::string& directory)
{
    if (directory.empty())
        return;
    const std::string path = directory + "/" + name;
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Owned;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    ::close(m_fd);
    m_fd = -1;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor releases the lock
}

std::string SingleInstanceGuard::lockDirectory()
{
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir && runtimeDir[0] == '/')
        return runtimeDir;
    const char* tmp = std::getenv("TMPDIR");
    const std::string tempRoot = tmp && tmp[0] == '/' ? tmp : "/tmp";
    return privateTempDirectory(tempRoot, ::getuid()).value_or(std::string());
}

std::optional<std::string> SingleInstanceGuard::privateTempDirectory(const std::string& tempRoot, uid_t uid)
{
    const std::string dir = tempRoot + "/lexidot-" + std::to_string(uid);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;

    struct stat info {};
    if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid)
        return std::nullopt;
    if ((info.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        return std::nullopt;
    return dir;
}
