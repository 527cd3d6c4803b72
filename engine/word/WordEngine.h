#pragma once

#include "engine/SpellEngine.h"

#include <memory>

namespace lexidot::word {

class Automation;
class Question;

/// Connects a private instance of the word processor through @p automation; failed calls are put to the
/// user through @p question. Throws EngineConnectError("Word Server Error", "Cannot locate MS Word") when
/// the connect fails for any reason, after releasing what it had obtained.
std::unique_ptr<SpellEngine> connectWordEngine(std::shared_ptr<Automation> automation,
                                               std::shared_ptr<Question> question);

#ifdef _WIN32
/// Connects the word processor through COM, asking the user in message boxes.
std::unique_ptr<SpellEngine> connectWordEngine();
#endif

} // namespace lexidot::word
