#include "ui/clipboard/Clipboard.h"

#include "ui/clipboard/QtClipboard.h"
#ifdef LEXIDOT_X11_CLIPBOARD
#include "ui/clipboard/X11Clipboard.h"
#endif

#include <QGuiApplication>

namespace lexidot {

ClipboardUnreadable::ClipboardUnreadable()
    : std::runtime_error(
        QGuiApplication::translate("Clipboard", "Cannot read the clipboard: the program that holds it does not answer")
            .toStdString())
{
}

std::unique_ptr<Clipboard> Clipboard::forPlatform()
{
#ifdef LEXIDOT_X11_CLIPBOARD
    // Qt waits up to five seconds for an X11 clipboard owner that does not answer.
    if (QGuiApplication::platformName() == u"xcb")
        return std::make_unique<X11Clipboard>();
#endif
    return std::make_unique<QtClipboard>();
}

} // namespace lexidot
