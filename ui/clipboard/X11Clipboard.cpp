/*
 * Reads go through Qt when this program owns the clipboard, else through a transfer made afresh
 * for each call. That transfer lists the owner's targets, and text() then fetches the best one
 * under the same deadline. Writes go through Qt.
 */
#include "ui/clipboard/X11Clipboard.h"

#include "ui/clipboard/X11SelectionTransfer.h"
#include "ui/clipboard/X11TextTargets.h"

namespace lexidot {

namespace {

std::vector<QByteArray> wantedTargets()
{
    return {x11::textTargets.begin(), x11::textTargets.end()};
}

} // namespace

bool X11Clipboard::holdsText()
{
    // A transfer of our own would wait here for an answer that this same blocked thread has to
    // give.
    if (QtClipboard::ownsClipboard())
        return m_qtClipboard.holdsText();
    x11::SelectionTransfer transfer(std::chrono::steady_clock::now() + timeLimit, byteLimit);
    if (!transfer.connected())
        return false;
    try {
        return transfer.firstOffered(wantedTargets()).has_value();
    } catch (const x11::TransferTimedOut&) {
        return false; // an owner that does not say what it holds offers no text
    }
}

std::optional<QString> X11Clipboard::text()
{
    if (QtClipboard::ownsClipboard())
        return m_qtClipboard.text();
    x11::SelectionTransfer transfer(std::chrono::steady_clock::now() + timeLimit, byteLimit);
    if (!transfer.connected())
        return std::nullopt;
    try {
        const std::optional<QByteArray> target = transfer.firstOffered(wantedTargets());
        if (!target)
            return std::nullopt;
        // The 500 ms cover both steps: if the target list took 400 ms, 100 ms remain here.
        const std::optional<x11::SelectionTransfer::Data> data = transfer.fetch(*target);
        // Text that is listed but not handed over reads as the empty text.
        return data ? x11::decodeText(data->type, data->bytes) : QString();
    } catch (const x11::TransferTimedOut&) {
        throw ClipboardUnreadable();
    }
}

void X11Clipboard::setText(const QString& text)
{
    m_qtClipboard.setText(text);
}

} // namespace lexidot
