#include "app/EngineFactory.h"

#include <QCoreApplication>

#ifdef _WIN32
#include "engine/word/WordEngine.h"
#else
#include "app/DictionaryNote.h"
#include "engine/aspell/AspellEngine.h"
#endif

namespace lexidot {

SpellEngineFactory platformEngineFactory(EngineNoteSink noteEngine, EngineLanguageSink noteLanguage)
{
#ifdef _WIN32
    (void)noteEngine;
    (void)noteLanguage;
    return [] { return word::connectWordEngine(); };
#else
    return [noteEngine = std::move(noteEngine), noteLanguage = std::move(noteLanguage)] {
        const DictionaryChoice dictionary = chooseUserDictionary();
        auto engine = connectAspellEngine(dictionary.language);
        if (noteEngine)
            noteEngine(dictionaryNote(dictionary.language, dictionary.missing));
        if (noteLanguage)
            noteLanguage(QString::fromStdString(dictionary.language));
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
