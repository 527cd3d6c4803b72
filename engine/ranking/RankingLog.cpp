#include "engine/ranking/RankingLog.h"

namespace lexidot {

// Info and above, so that its debug messages are off unless a rule turns them on.
Q_LOGGING_CATEGORY(rankingLog, "lexidot.ranking", QtInfoMsg)

} // namespace lexidot
