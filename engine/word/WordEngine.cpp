#include "engine/word/WordEngine.h"

#include "engine/word/WordSpellEngine.h"

namespace lexidot::word {

std::unique_ptr<SpellEngine> connectWordEngine(std::shared_ptr<Automation> automation,
                                               std::shared_ptr<Question> question)
{
    try {
        return WordSpellEngine::connect(std::move(automation), std::move(question));
    } catch (...) {
        // Whatever ended the connect, the user learns only that the server cannot be reached.
        throw EngineConnectError("Word Server Error", "Cannot locate MS Word");
    }
}

} // namespace lexidot::word
