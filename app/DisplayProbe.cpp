/*
 * Tests whether a display server accepts connections by opening one and closing it, without using
 * Qt. The probes are handed out as callables, so no connection is tried until one is called. The
 * chosen platform reaches Qt through an environment variable, which Qt reads while the application
 * object is built, so it has to be set before that.
 */
#include "app/DisplayProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace lexidot {

namespace {

bool xAnswers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error is asked for separately and the
    // object released either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandAnswers(const QByteArray& socketPath)
{
    sockaddr_un address{};
    // Room is kept for the final zero: where sun_path has 108 bytes, a path of 107 fits and one of
    // 108 is refused.
    if (socketPath.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

} // namespace

DisplayProbes realDisplayProbes()
{
    return {xAnswers, waylandAnswers};
}

void selectPlatform(Platform platform)
{
    switch (platform) {
    case Platform::X11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case Platform::Wayland:
        qputenv("QT_QPA_PLATFORM", "wayland");
        break;
    case Platform::AsChosen:
    case Platform::None:
        break;
    }
}

} // namespace lexidot
