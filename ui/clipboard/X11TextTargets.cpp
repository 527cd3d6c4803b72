/*
 * Turns clipboard bytes into text by their type name: byte E9 under STRING gives é.
 */
#include "ui/clipboard/X11TextTargets.h"

namespace lexidot::x11 {

QString decodeText(const QByteArray& type, const QByteArray& bytes)
{
    if (type == "STRING" || type == "COMPOUND_TEXT")
        return QString::fromLatin1(bytes);
    return QString::fromUtf8(bytes);
}

} // namespace lexidot::x11
