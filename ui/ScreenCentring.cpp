#include "ui/ScreenCentring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace lexidot {

QPoint centredClientPosition(const QRect& screen, const QSize& clientSize, const QMargins& frame)
{
    const QSize frameSize = clientSize.grownBy(frame);
    return screen.topLeft()
           + QPoint((screen.width() - frameSize.width()) / 2, (screen.height() - frameSize.height()) / 2)
           + QPoint(frame.left(), frame.top());
}

ScreenCentring::ScreenCentring(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

void ScreenCentring::centre()
{
    m_centredWith = frameMargins();
    // The client area's place, not move()'s frame position: the widget learns
    // of a new frame later than its native window, and would place the frame
    // as if it had none.
    const QPoint client = centredClientPosition(m_window->screen()->geometry(), m_window->size(), m_centredWith);
    m_window->setGeometry(QRect(client, m_window->size()));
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
        switch (event->type()) {
        // The frame comes without an event of its own; these follow it: the
        // window manager moves the framed window, activates it or has it
        // painted again.
        case QEvent::Move:
        case QEvent::WindowActivate:
        case QEvent::Paint:
            if (frameMargins() != m_centredWith)
                centre();
            break;
        case QEvent::Hide:
            m_waitingForFrame = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lexidot
