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

// The system clipboard as the main window uses it: it reads the clipboard's
// text and puts a copied word there. However the program that holds the
// clipboard behaves, no call keeps the window waiting for more than a moment.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    /// Whether the clipboard offers plain text; an owner that does not say
    /// in time offers none.
    virtual bool holdsText() = 0;

    /// The clipboard's plain text, the empty text when it is offered but
    /// comes without data, or nothing when the clipboard holds no text.
    /// Throws ClipboardUnreadable when the owner does not hand it over in time.
    virtual std::optional<QString> text() = 0;

    /// Makes @p text the clipboard's content, this program its owner.
    virtual void setText(const QString& text) = 0;

    /// The clipboard of the platform the application runs on.
    static std::unique_ptr<Clipboard> forPlatform();
};

} // namespace lexidot
