#include "app/SingleInstanceGuard.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexidot {

namespace {

std::string absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : std::string();
}

std::string homeFolder()
{
    std::string home = absoluteVariable("HOME");
    if (home.empty()) {
        const passwd* user = ::getpwuid(::getuid());
        if (user && user->pw_dir && user->pw_dir[0] == '/')
            home = user->pw_dir;
    }
    return home;
}

std::string cacheFolder()
{
    const std::string cache = absoluteVariable("XDG_CACHE_HOME");
    if (!cache.empty())
        return cache;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache";
}

// The XDG rules ask for a runtime folder that the user owns and only the
// user may enter; in any other, someone else could plant or hold the lock.
bool isPrivateFolder(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard()
{
    take(lockDirectory(&m_runtimeFolderProblem));
}

SingleInstanceGuard::SingleInstanceGuard(const std::string& directory)
{
    take(directory);
}

void SingleInstanceGuard::take(const std::string& directory)
{
    if (directory.empty()) {
        m_problem = "no private folder for the lock";
        return;
    }
    const std::string path = directory + "/" + name;
    // No links are followed and nothing blocks, whatever has been put in the lock's place.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_problem = path + ": " + std::strerror(errno);
        return;
    }
    if (refuseForeignFile(path))
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Owned;
        return;
    }
    if (errno == EWOULDBLOCK)
        m_state = State::HeldElsewhere;
    else
        m_problem = path + ": " + std::strerror(errno);
    ::close(m_fd);
    m_fd = -1;
}

// A lock file that another user owns could be held by that user, and
// something that is not a regular file is no lock of ours. Nor is a file of
// ours with a second name: someone who could write to the folder may have
// linked there a file of ours that he can open, and hold it.
bool SingleInstanceGuard::refuseForeignFile(const std::string& path)
{
    struct stat info
    {
    };
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid())
        m_problem = path + " is not a regular file of this user";
    else if (info.st_nlink != 1)
        m_problem = path + " has other names (hard links) than this one";
    else
        return false;
    ::close(m_fd);
    m_fd = -1;
    return true;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor releases the lock
}

std::string SingleInstanceGuard::lockDirectory(std::string* runtimeFolderProblem)
{
    const std::string runtimeDir = absoluteVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.empty() && isPrivateFolder(runtimeDir))
        return runtimeDir;
    if (!runtimeDir.empty() && runtimeFolderProblem)
        *runtimeFolderProblem = "XDG_RUNTIME_DIR (" + runtimeDir + ") is not a folder of this user with mode 0700";
    const std::string cache = cacheFolder();
    if (cache.empty())
        return {};
    // A missing cache folder is made as the user's own; an existing one is left as it is.
    ::mkdir(cache.c_str(), 0700);
    return privateFolder(cache + "/lexidot", ::getuid()).value_or(std::string());
}

std::optional<std::string> SingleInstanceGuard::privateFolder(const std::string& path, uid_t uid)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;

    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid)
        return std::nullopt;
    if ((info.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0)
        return std::nullopt;
    return path;
}

} // namespace lexidot
