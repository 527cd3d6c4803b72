#pragma once

#include "engine/SpellEngine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace lexidot {

/// Told, once the engine has connected, the line that the About/Help window
/// shows about it. An engine with nothing to add (the word processor's)
/// tells nothing.
using EngineNoteSink = std::function<void(const QString& note)>;

/// Told, once the engine has connected, the language code of its dictionary
/// ("en_US"); the word processor's engine tells nothing.
using EngineLanguageSink = std::function<void(const std::string& language)>;

// The spelling engine of this platform: the word processor's automation
// server on Windows, the Aspell dictionaries elsewhere, in the language that
// the user's Aspell settings and locale choose.
SpellEngineFactory platformEngineFactory(EngineNoteSink noteEngine = {}, EngineLanguageSink tellLanguage = {});

/// The first step of the About/Help window's instructions for this
/// platform's engine: the word processor's engine names the word processor.
/// Empty where the window's own words fit it (the Aspell dictionaries).
QStringList platformLaunchStep();

} // namespace lexidot
