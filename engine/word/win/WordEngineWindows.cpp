/*
 * Connects the engine on Windows by passing COM automation and a message-box question to the
 * two-argument overload.
 */
#include "engine/word/WordEngine.h"

#include "engine/word/win/ComAutomation.h"
#include "engine/word/win/MessageBoxQuestion.h"

namespace lexidot::word {

std::unique_ptr<SpellEngine> connectWordEngine()
{
    return connectWordEngine(std::make_shared<win::ComAutomation>(), std::make_shared<win::MessageBoxQuestion>());
}

} // namespace lexidot::word
