#pragma once

#include "ui/clipboard/ClipboardReader.h"

namespace lexidot {

// Reads the clipboard through Qt, for platforms whose clipboard Qt reads
// without waiting on another program, and for the clipboard's content when
// this program owns it.
class QtClipboardReader : public ClipboardReader
{
public:
    bool holdsText() override;
    std::optional<QString> text() override;

    /// Whether this program itself holds the clipboard.
    static bool ownsClipboard();
};

} // namespace lexidot
