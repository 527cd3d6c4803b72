#pragma once

#include "engine/SpellEngine.h"

// The spelling engine of this platform: the word processor's automation
// server on Windows, the Aspell dictionaries elsewhere.
lexidot::SpellEngineFactory platformEngineFactory();
