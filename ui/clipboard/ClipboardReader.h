#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace lexidot {

/// The clipboard's owner did not hand over its text in time.
class ClipboardUnreadable : public std::runtime_error
{
public:
    ClipboardUnreadable();
};

// How the main window reads the system clipboard's text. However the program
// that holds the clipboard behaves, no call keeps the window waiting for more
// than a moment.
class ClipboardReader
{
public:
    virtual ~ClipboardReader() = default;

    /// Whether the clipboard offers plain text; an owner that does not say
    /// in time offers none.
    virtual bool holdsText() = 0;

    /// The clipboard's plain text, the empty text when it is offered but
    /// comes without data, or nothing when the clipboard holds no text.
    /// Throws ClipboardUnreadable when the owner does not hand it over in time.
    virtual std::optional<QString> text() = 0;

    /// The reader for the platform the application runs on.
    static std::unique_ptr<ClipboardReader> forPlatform();
};

} // namespace lexidot
