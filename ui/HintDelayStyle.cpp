#include "ui/HintDelayStyle.h"

#include <QApplication>

namespace lexidot {

HintDelayStyle::HintDelayStyle(int delayMs) : m_delayMs(delayMs) {}

int HintDelayStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return m_delayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void HintDelayStyle::install(int delayMs)
{
    // Replacing the application's style repolishes every widget, so a style
    // already in place only takes the new delay.
    if (auto* current = qobject_cast<HintDelayStyle*>(QApplication::style())) {
        current->m_delayMs = delayMs;
        return;
    }
    QApplication::setStyle(new HintDelayStyle(delayMs));
}

} // namespace lexidot
