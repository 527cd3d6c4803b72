#pragma once

#include "ui/clipboard/Clipboard.h"

namespace lexidot {

// The clipboard through Qt: read so on platforms whose clipboard Qt reads
// without waiting on another program, and wherever this program holds the
// clipboard; written so on every platform, since the owner has to hand the
// text to each program that asks for it, and Qt does that for us.
class QtClipboard : public Clipboard
{
public:
    bool holdsText() override;
    std::optional<QString> text() override;
    void setText(const QString& text) override;

    /// Whether this program itself holds the clipboard.
    static bool ownsClipboard();
};

} // namespace lexidot
