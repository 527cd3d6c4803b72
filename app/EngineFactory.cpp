#include "app/EngineFactory.h"

#ifdef _WIN32
#include "engine/word/WordEngine.h"
#else
#include "engine/AspellEngine.h"
#endif

lexidot::SpellEngineFactory platformEngineFactory()
{
#ifdef _WIN32
    return [] { return lexidot::word::connectWordEngine(); };
#else
    return [] { return lexidot::connectAspellEngine(); };
#endif
}
