/*
 * Shrinks or grows a window to the box around its visible controls. The event filter calls fit
 * after each change to a control, and m_fitting stops the changes fit makes itself from starting
 * it again.
 */
#include "ui/AutoSizer.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace lexidot {

AutoSizer::AutoSizer(QWidget* window, const QList<QWidget*>& controls)
    : QObject(window), m_window(window), m_controls(controls)
{
    for (QWidget* control : controls)
        control->installEventFilter(this);
}

void AutoSizer::fit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    QList<QWidget*> visible;
    QRect box;
    for (QWidget* control : std::as_const(m_controls)) {
        // Unlike isVisible, this also holds before the window itself is shown.
        if (control->isVisibleTo(m_window)) {
            visible.append(control);
            box |= control->geometry();
        }
    }
    if (!visible.isEmpty()) {
        // A box starting at (10, 5) moves every visible control by (-10, -5), which keeps their
        // distances from each other.
        const QPoint offset = box.topLeft();
        if (!offset.isNull()) {
            for (QWidget* control : std::as_const(visible))
                control->move(control->pos() - offset);
        }
        m_window->setFixedSize(box.size());
    }
    m_fitting = false;
}

bool AutoSizer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lexidot
