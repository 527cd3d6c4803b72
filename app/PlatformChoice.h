#pragma once

#include <QByteArray>

#include <functional>

namespace lexidot {

// The environment variables that tell where the session's displays are.
struct DisplayEnvironment
{
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray runtimeDir;     // XDG_RUNTIME_DIR

    static DisplayEnvironment current();
};

// Whether a display accepts a connection, asked only when the choice needs it.
struct DisplayProbes
{
    std::function<bool()> xAnswers; // the X server that DISPLAY names
    std::function<bool(const QByteArray& socketPath)> waylandAnswers;
};

enum class Platform {
    AsChosen, // the user's QT_QPA_PLATFORM stands
    X11,
    Wayland,
    None, // no display at all
};

/// The platform Lexidot runs on. X11 comes first, in a Wayland session
/// through XWayland: no Wayland protocol lets a window stay on top, while
/// the X window managers of the compositors honour the request.
Platform choosePlatform(const DisplayEnvironment& environment, const DisplayProbes& probes);

/// The socket a Wayland client connects to: WAYLAND_DISPLAY ("wayland-0" when
/// unset) inside XDG_RUNTIME_DIR, unless it is an absolute path; empty when
/// there is none.
QByteArray waylandSocketPath(const DisplayEnvironment& environment);

} // namespace lexidot
