/*
 * Chooses a platform from environment variables and two probes passed in, so the decision itself
 * opens no connection. A preset QT_QPA_PLATFORM ends the choice at once; otherwise X11 is tried
 * before Wayland, and a probe runs only when the variables point to its display.
 */
#include "app/PlatformChoice.h"

#include <QtGlobal>

namespace lexidot {

DisplayEnvironment DisplayEnvironment::current()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("XDG_RUNTIME_DIR")};
}

namespace {

bool isWaylandSession(const DisplayEnvironment& environment)
{
    return !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
}

} // namespace

Platform choosePlatform(const DisplayEnvironment& environment, const DisplayProbes& probes)
{
    // Qt, too, takes an empty QT_QPA_PLATFORM for none.
    if (!environment.qpaPlatform.isEmpty())
        return Platform::AsChosen;
    // A DISPLAY that is set but does not answer falls through to the Wayland test.
    if (!environment.display.isEmpty() && probes.xAnswers())
        return Platform::X11;
    // The session type alone is enough here, since waylandSocketPath supplies a default name when
    // WAYLAND_DISPLAY is empty.
    if (isWaylandSession(environment)) {
        const QByteArray socket = waylandSocketPath(environment);
        if (!socket.isEmpty() && probes.waylandAnswers(socket))
            return Platform::Wayland;
    }
    return Platform::None;
}

QByteArray waylandSocketPath(const DisplayEnvironment& environment)
{
    const QByteArray name = environment.waylandDisplay.isEmpty() ? QByteArray("wayland-0") : environment.waylandDisplay;
    // An absolute name needs no runtime folder, so it is tested first. With "wayland-0" and
    // /run/user/1000 the result is /run/user/1000/wayland-0.
    if (name.startsWith('/'))
        return name;
    if (environment.runtimeDir.isEmpty())
        return {};
    return environment.runtimeDir + '/' + name;
}

} // namespace lexidot
