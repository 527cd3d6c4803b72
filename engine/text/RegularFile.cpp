/*
 * Loads a regular file into memory or says why it cannot, with one implementation for Unix and one
 * built on Qt's file classes. On Unix, check() looks at the path with stat(), while read() opens
 * the file first and puts the descriptor through the same type and size test. Elsewhere read()
 * runs check() on the path and then opens it. The text stays empty unless the fault is None.
 */
#include "engine/text/RegularFile.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <QFile>
#include <QFileInfo>
#endif

namespace lexidot {

#ifdef Q_OS_UNIX
namespace {

RegularFile::Fault faultOf(const struct stat& info, std::size_t maxBytes)
{
    if (!S_ISREG(info.st_mode))
        return RegularFile::Fault::NotRegular;
    if (std::size_t(info.st_size) > maxBytes)
        return RegularFile::Fault::TooLarge;
    return RegularFile::Fault::None;
}

// Reads errno, so it must run straight after the failed call, before another can overwrite it.
RegularFile::Fault openFault()
{
    return errno == ENOENT || errno == ENOTDIR ? RegularFile::Fault::Missing : RegularFile::Fault::Unreadable;
}

} // namespace

RegularFile::Fault RegularFile::check(const std::string& path, std::size_t maxBytes)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return openFault();
    return faultOf(info, maxBytes);
}

RegularFile RegularFile::read(const std::string& path, std::size_t maxBytes)
{
    RegularFile file;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        file.fault = openFault();
        return file;
    }
    struct stat info
    {
    };
    // Judged through the descriptor, so the file tested is the one read even if the path is
    // replaced in between.
    file.fault = ::fstat(fd, &info) == 0 ? faultOf(info, maxBytes) : Fault::Unreadable;
    if (file.fault == Fault::None) {
        // Read no more than allowed even if the file grows meanwhile.
        file.text.resize(std::size_t(info.st_size));
        std::size_t done = 0;
        while (done < file.text.size()) {
            const ssize_t got = ::read(fd, file.text.data() + done, file.text.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before the size that fstat() gave; stopping here keeps the
            // loop from spinning.
            if (got <= 0)
                break;
            done += std::size_t(got);
        }
        // Drops the zero bytes that the first resize() left past what was read.
        file.text.resize(done);
    }
    ::close(fd);
    return file;
}

#else
// No FIFOs or devices stand in for a user's files there: a size check is enough.
RegularFile::Fault RegularFile::check(const std::string& path, std::size_t maxBytes)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists())
        return Fault::Missing;
    if (!info.isFile())
        return Fault::NotRegular;
    return std::size_t(info.size()) > maxBytes ? Fault::TooLarge : Fault::None;
}

RegularFile RegularFile::read(const std::string& path, std::size_t maxBytes)
{
    RegularFile file;
    file.fault = check(path, maxBytes);
    if (file.fault != Fault::None)
        return file;
    QFile opened(QString::fromStdString(path));
    if (!opened.open(QIODevice::ReadOnly)) {
        file.fault = Fault::Unreadable;
        return file;
    }
    file.text = opened.read(qint64(maxBytes)).toStdString();
    return file;
}
#endif

} // namespace lexidot
