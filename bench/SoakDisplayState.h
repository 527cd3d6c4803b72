#pragma once

#include <QString>
#include <QStringList>

class TForm1;

// The main window's display state, derived from its controls alone, as the
// window keeps no state variable of its own.
namespace lexidot::soak {

/// What the display states are told apart by.
struct WindowControls
{
    bool windowShown = false;
    QString status;
    bool inputEnabled = false;
    QString input;
    bool listVisible = false;
    QStringList rows;
    int selectedRow = -1;
    bool spellCheckEnabled = false;
    bool copyEnabled = false;

    static WindowControls of(const TForm1& form);
    bool operator==(const WindowControls&) const = default;
    /// One line for a report; long texts are cut.
    QString describe() const;
};

/// The name of the display state the controls show ("Built" ... "Closing"),
/// or an empty text when they show none of them.
QString displayState(const WindowControls& controls);

/// Whether @p rows are a single message row the check puts up.
bool isMessageList(const QStringList& rows);

} // namespace lexidot::soak
