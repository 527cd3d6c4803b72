#pragma once

#include <QLoggingCategory>

namespace lexidot {

// "lexidot.ranking": which ranking data was read at load, from where and how
// much of it, or where it was looked for and missing; for "why are my
// suggestions worse here?". Silent unless asked for:
// QT_LOGGING_RULES="lexidot.ranking.debug=true".
Q_DECLARE_LOGGING_CATEGORY(rankingLog)

} // namespace lexidot
