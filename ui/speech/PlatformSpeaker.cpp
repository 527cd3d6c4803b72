/*
 * Picks the speaker at compile time, so callers get a non-null Speaker in either build.
 */
#include "ui/speech/PlatformSpeaker.h"

#ifdef LEXIDOT_WITH_SPEECH
#include "ui/speech/QtSpeaker.h"
#endif

namespace lexidot {

std::unique_ptr<Speaker> platformSpeaker()
{
#ifdef LEXIDOT_WITH_SPEECH
    return std::make_unique<QtSpeaker>();
#else
    return std::make_unique<NoSpeaker>();
#endif
}

} // namespace lexidot
