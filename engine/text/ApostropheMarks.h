#pragma once

#include <QString>

// A ';' or '`' typed for an apostrophe: the ';' key sits beside the
// apostrophe's, and '`' is taken for it. Aspell ends words at either mark,
// so it never finds "didn't" for "didn;t".
namespace lexidot {

/// @p text with each ';' and '`' between two letters made an apostrophe.
QString withApostrophesForMarks(const QString& text);

/// Whether the @p length characters from @p start of @p mended, which is
/// withApostrophesForMarks(@p text), hold a mark of @p text that it mended.
bool holdsMendedMark(const QString& text, const QString& mended, qsizetype start, qsizetype length);

} // namespace lexidot
