#include "ui/HintSwitch.h"

#include <QEvent>
#include <QWidget>

namespace lexidot {

HintSwitch::HintSwitch(QWidget* control, bool on) : QObject(control), m_on(on)
{
    control->installEventFilter(this);
}

void HintSwitch::setOn(bool on)
{
    m_on = on;
}

bool HintSwitch::eventFilter(QObject* watched, QEvent* event)
{
    // Swallowing the request also keeps it from reaching the parent, which
    // would otherwise be asked for a hint of its own.
    if (event->type() == QEvent::ToolTip && !m_on)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace lexidot
