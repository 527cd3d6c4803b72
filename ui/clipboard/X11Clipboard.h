#pragma once

#include "ui/clipboard/QtClipboard.h"

#include <chrono>

namespace lexidot {

// Reads the X11 clipboard on a connection of its own, waiting at most
// timeLimit for its owner, where Qt's own read would wait five seconds for
// one that does not answer. Text that the owner sends in parts (INCR) is
// taken within the same time limit, and no more than byteLimit of it. What
// this program itself holds is read through Qt, which then answers without
// asking anyone, and a copied word is written through Qt, which then serves
// it to the other programs.
class X11Clipboard : public Clipboard
{
public:
    static constexpr std::chrono::milliseconds timeLimit{500};
    // The input box holds at most 32767 characters (QLineEdit's maxLength),
    // and none takes more than four bytes of UTF-8; the margin leaves room
    // for blanks before the first word, which Paste+Check passes over. More
    // is of no use, and an owner that sends parts without end would
    // otherwise fill the memory until the time limit.
    static constexpr qsizetype byteLimit = 32767 * 4 + 64 * 1024;

    bool holdsText() override;
    std::optional<QString> text() override;
    void setText(const QString& text) override;

private:
    QtClipboard m_qtClipboard;
};

} // namespace lexidot
