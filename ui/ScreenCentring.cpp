#include "ui/ScreenCentring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace lexidot {

QPoint centredFramePosition(const QRect& screen, const QSize& clientSize, const QMargins& frame)
{
    const QSize frameSize = clientSize.grownBy(frame);
    return screen.topLeft() + QPoint((screen.width() - frameSize.width()) / 2, (screen.height() - frameSize.height()) / 2);
}

ScreenCentring::ScreenCentring(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void ScreenCentring::centre()
{
    m_centredWith = frameMargins();
    m_window->move(centredFramePosition(m_window->screen()->geometry(), m_window->size(), m_centredWith));
    m_waitingForFrame = m_centredWith.isNull();
}

QMargins ScreenCentring::frameMargins() const
{
    const QWindow* handle = m_window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && m_waitingForFrame) {
        // Framing the window moves it, by the frame's margins or to where the window manager thinks best.
        if (event->type() == QEvent::Move && frameMargins() != m_centredWith)
            centre();
        else if (event->type() == QEvent::Hide)
            m_waitingForFrame = false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lexidot
