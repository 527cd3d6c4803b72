/*
 * Binds the spelling engine at compile time and returns a callable, so nothing connects until the
 * caller runs it. Outside Windows that call chooses the dictionary, connects to it, reports to the
 * sinks and hands the engine back.
 */
#include "app/EngineFactory.h"

#include <QCoreApplication>

#ifdef _WIN32
#include "engine/word/WordEngine.h"
#else
#include "app/DictionaryNote.h"
#include "engine/aspell/AspellEngine.h"
#endif

namespace lexidot {

SpellEngineFactory platformEngineFactory(EngineNoteSink noteEngine, EngineLanguageSink tellLanguage)
{
#ifdef _WIN32
    (void)noteEngine;
    (void)tellLanguage;
    return [] { return word::connectWordEngine(); };
#else
    // The sinks are moved into the closure because it runs after this function has returned.
    return [noteEngine = std::move(noteEngine), tellLanguage = std::move(tellLanguage)] {
        const DictionaryChoice dictionary = chooseUserDictionary();
        auto engine = connectAspellEngine(dictionary.language);
        // Reached only when the connection did not throw, so a failed one reports nothing. An
        // empty sink is skipped, as calling it would throw.
        if (noteEngine)
            noteEngine(dictionaryNote(dictionary.language, dictionary.missing));
        if (tellLanguage)
            tellLanguage(dictionary.language);
        return engine;
    };
#endif
}

QStringList platformLaunchStep()
{
#ifdef _WIN32
    return {
        QCoreApplication::translate("EngineFactory", "1. Launch Lexidot - it will take a few moments to find MS Word"),
        QCoreApplication::translate("EngineFactory", "and connect with the Spell Checker")};
#else
    return {};
#endif
}

} // namespace lexidot
