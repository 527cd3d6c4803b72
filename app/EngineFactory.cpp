#include "app/EngineFactory.h"

#ifdef _WIN32
#include "engine/word/WordEngine.h"
#else
#include "app/DictionaryNote.h"
#include "engine/aspell/AspellEngine.h"
#endif

lexidot::SpellEngineFactory platformEngineFactory(EngineNoteSink noteEngine)
{
#ifdef _WIN32
    (void)noteEngine;
    return [] { return lexidot::word::connectWordEngine(); };
#else
    return [noteEngine = std::move(noteEngine)] {
        const lexidot::DictionaryChoice dictionary = lexidot::chooseUserDictionary();
        auto engine = lexidot::connectAspellEngine(dictionary.language);
        if (noteEngine)
            noteEngine(dictionaryNote(dictionary.language, dictionary.missing));
        return engine;
    };
#endif
}
