#pragma once

#include <QObject>

class QWidget;

namespace lexidot {

// A control's own hint flag: the control keeps its hint text, and the hint
// shows only while the switch is on.
class HintSwitch : public QObject
{
    Q_OBJECT

public:
    /// Watches @p control, which also owns the switch.
    HintSwitch(QWidget* control, bool on);

    void setOn(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_on;
};

} // namespace lexidot
