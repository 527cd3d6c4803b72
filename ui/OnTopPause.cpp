#include "ui/OnTopPause.h"

#include <QWidget>
#include <QWindow>

namespace lexidot {

// QWidget::setWindowFlags() would hide the window and make it anew; the
// native window's flags change in place.
OnTopPause::OnTopPause(QWidget* window)
{
    QWindow* native = window->windowHandle();
    if (!native || !native->flags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    m_window = native;
    native->setFlag(Qt::WindowStaysOnTopHint, false);
}

OnTopPause::~OnTopPause()
{
    if (m_window)
        m_window->setFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace lexidot
