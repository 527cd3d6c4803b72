#pragma once

#include <QByteArray>

namespace lexidot {

/// Tells the desktop that the startup with @p startupId (a later start's
/// DESKTOP_STARTUP_ID) is complete, so that a launcher stops showing it as
/// starting. Qt does so only for the first showing of a window, with the
/// program's own id. Does nothing off X11.
void completeX11Startup(const QByteArray& startupId);

/// The startup notification message that completes @p startupId, its value
/// quoted as the protocol asks.
QByteArray startupRemoveMessage(const QByteArray& startupId);

} // namespace lexidot
