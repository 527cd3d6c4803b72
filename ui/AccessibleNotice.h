#pragma once

#include <QWidget>

namespace lexidot {

// A notice that only screen readers see: an empty, zero-sized child of a
// window with the accessible role Notification. Each notice shows it anew
// under the notice's text as its accessible name; Qt reports the showing as
// object:state-changed:showing, and Orca speaks a notification that becomes
// shown, name and all, wherever the focus is. Qt 6.4 has no announcement
// event, and the text that its name- and description-change events carry is
// the changed object, which Orca cannot speak.
class AccessibleNotice : public QWidget
{
    Q_OBJECT

public:
    /// A hidden notice in @p window, which owns it.
    explicit AccessibleNotice(QWidget* window);

    void notify(const QString& text);
};

} // namespace lexidot
