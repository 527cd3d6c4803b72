/*
 * Closes a message with a full stop; an empty one becomes ".".
 */
#include "app/ExceptionText.h"

namespace lexidot {

QString exceptionBoxText(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
}

} // namespace lexidot
