#include "app/WindowRecall.h"

#include "app/InstanceChannel.h"
#include "app/X11StartupNotice.h"

#include <QApplication>
#include <QWidget>

namespace lexidot {

void recallWindow(QWidget* window, const StartupTokens& tokens)
{
    // Qt's Wayland plugin hands this token to the compositor with the next activation.
    if (!tokens.activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", tokens.activationToken);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    QWidget* active = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window;
    active->raise();
    active->activateWindow();
    if (!tokens.startupId.isEmpty())
        completeX11Startup(tokens.startupId);
}

} // namespace lexidot
