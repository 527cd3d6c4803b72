#pragma once

#include <QString>

namespace lexidot {

/// The text as it is said: without the blanks around it; empty when there is nothing to say.
QString sayableText(const QString& text);

/// The text spelt out, one letter after the other ("cat" gives "c, a, t"),
/// word by word ("to go" gives "t, o. g, o"). A letter with marks on it
/// stays one letter.
QString spelledOut(const QString& text);

} // namespace lexidot
