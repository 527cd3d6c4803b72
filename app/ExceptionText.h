#pragma once

#include <QString>

namespace lexidot {

// The text of the exception box: the message, with a full stop added when it
// does not already end in one.
QString exceptionBoxText(const QString& message);

} // namespace lexidot
