#pragma once

#include <QProxyStyle>

namespace lexidot {

// The application's style with its own hint delay: a hint shows this many
// milliseconds after the mouse comes to rest over a control.
class HintDelayStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit HintDelayStyle(int delayMs);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    /// Makes @p delayMs the hint delay of the whole application.
    static void install(int delayMs);

private:
    int m_delayMs;
};

} // namespace lexidot
