#pragma once

class QString;

namespace lexidot {

// The message boxes the program shows, behind an interface so that tests can
// record and answer them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    /// Shows a warning with an OK button and no owner window, and returns
    /// once the user has closed it.
    virtual void warning(const QString& caption, const QString& text) = 0;

    /// Shows an error with an OK button and no owner window, and returns
    /// once the user has closed it.
    virtual void error(const QString& caption, const QString& text) = 0;
};

} // namespace lexidot
