#include "app/ExceptionText.h"

QString exceptionBoxText(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
}
