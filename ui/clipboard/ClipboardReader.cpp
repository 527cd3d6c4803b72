#include "ui/clipboard/ClipboardReader.h"

#include "ui/clipboard/QtClipboardReader.h"
#ifdef LEXIDOT_X11_CLIPBOARD
#include "ui/clipboard/X11ClipboardReader.h"
#endif

#include <QGuiApplication>

namespace lexidot {

ClipboardUnreadable::ClipboardUnreadable()
    : std::runtime_error(QGuiApplication::translate("ClipboardReader",
                                                    "Cannot read the clipboard: the program that holds it does not answer")
                             .toStdString())
{
}

std::unique_ptr<ClipboardReader> ClipboardReader::forPlatform()
{
#ifdef LEXIDOT_X11_CLIPBOARD
    // Qt waits up to five seconds for an X11 clipboard owner that does not answer.
    if (QGuiApplication::platformName() == u"xcb")
        return std::make_unique<X11ClipboardReader>();
#endif
    return std::make_unique<QtClipboardReader>();
}

} // namespace lexidot
