/*
 * Checks and suggests words through an Aspell speller that the engine owns. Construction either
 * ends with a loaded dictionary or throws, so the other methods use the speller without testing
 * it. Both queries first pass their text through dictionaryWord(), which settles blank and
 * unusable input before Aspell is asked. Suggestions go from Aspell to the ranker, which is handed
 * a way to query the same dictionary.
 */
#include "engine/AspellEngine.h"

#include "engine/AspellLanguage.h"

#include <QCoreApplication>
#include <QString>

#include <aspell.h>

namespace lexidot {

namespace {

struct ConfigDeleter
{
    void operator()(AspellConfig* config) const { delete_aspell_config(config); }
};
using ConfigPointer = std::unique_ptr<AspellConfig, ConfigDeleter>;

// The language name goes into the translated message through %1, so translators can move it within
// the sentence.
EngineConnectError noDictionaryError(const std::string& language)
{
    const QString caption = QCoreApplication::translate("lexidot::AspellEngine", "Spelling Engine Error");
    const QString message = QCoreApplication::translate("lexidot::AspellEngine",
                                                        "Cannot locate a spelling dictionary for %1")
                                .arg(QString::fromStdString(language));
    return EngineConnectError(caption.toStdString(), message.toStdString());
}

// Stops at the first option Aspell refuses and reports it as a missing dictionary; the smart
// pointer frees the config when this throws.
ConfigPointer makeConfig(const std::string& language, const std::string& homeDir)
{
    ConfigPointer config(new_aspell_config());
    bool ok = aspell_config_replace(config.get(), "lang", language.c_str())
              && aspell_config_replace(config.get(), "sug-mode", "normal")
              && aspell_config_replace(config.get(), "encoding", "utf-8");
    // Without a homeDir the option stays unset, and Aspell uses its own default.
    if (ok && !homeDir.empty())
        ok = aspell_config_replace(config.get(), "home-dir", homeDir.c_str());
    if (!ok)
        throw noDictionaryError(language);
    return config;
}

// What the dictionary is asked about: the text up to its first NUL, without
// surrounding blanks, in UTF-8.
struct DictionaryWord
{
    enum Kind { Blank, NotAWord, Word } kind;
    QByteArray utf8;
};

// The order matters: cutting and trimming come before the length test, so 100 letters with blanks
// around them are still a Word, while 101 are NotAWord. For example, " teh " followed by a NUL and
// more text becomes "teh". Length counts UTF-16 units, so an emoji outside the basic plane counts
// as two.
DictionaryWord dictionaryWord(const std::u16string& text)
{
    QString word = QString::fromStdU16String(text);
    const qsizetype nul = word.indexOf(QChar(u'\0'));
    if (nul >= 0)
        word.truncate(nul);
    word = word.trimmed();
    if (word.isEmpty())
        return {DictionaryWord::Blank, {}};
    // A lone surrogate would reach Aspell as "?", which it calls correct.
    if (word.size() > AspellEngine::maxWordLength || !word.isValidUtf16())
        return {DictionaryWord::NotAWord, {}};
    return {DictionaryWord::Word, word.toUtf8()};
}

std::vector<std::u16string> wordListToVector(const AspellWordList* list)
{
    std::vector<std::u16string> words;
    if (!list)
        return words;
    // The enumeration belongs to this function and must be deleted; the list stays the speller's.
    // Each word is copied out before that.
    AspellStringEnumeration* elements = aspell_word_list_elements(list);
    while (const char* word = aspell_string_enumeration_next(elements))
        words.push_back(QString::fromUtf8(word).toStdU16String());
    delete_aspell_string_enumeration(elements);
    return words;
}

// Finds out by building a whole engine and discarding it, so a language that passes is loaded
// again for real use.
bool dictionaryLoads(const std::string& language)
{
    try {
        AspellEngine engine(language);
        return true;
    } catch (const EngineConnectError&) {
        return false;
    }
}

} // namespace

AspellEngine::AspellEngine(const std::string& language, const std::string& homeDir, const std::string& rankingDataDir)
    : m_ranker(WordFrequency::loadScowl(language, 70, rankingDataDir))
{
    const ConfigPointer config = makeConfig(language, homeDir);
    AspellCanHaveError* result = new_aspell_speller(config.get());
    // The result holds either an error or the speller. On error it is freed here; otherwise the
    // conversion below hands the same object to m_speller, so it must not be freed as a result
    // too.
    if (aspell_error_number(result) != 0) {
        // Aspell's own text names its files and options, which tells the
        // user nothing; the caller shows which language is missing instead.
        delete_aspell_can_have_error(result);
        throw noDictionaryError(language);
    }
    m_speller.reset(to_aspell_speller(result));
}

AspellEngine::~AspellEngine() = default;

void AspellEngine::SpellerDeleter::operator()(AspellSpeller* speller) const
{
    delete_aspell_speller(speller);
}

bool AspellEngine::isCorrect(const std::u16string& word)
{
    const DictionaryWord asked = dictionaryWord(word);
    // Blank text counts as correct, NotAWord does not.
    if (asked.kind != DictionaryWord::Word)
        return asked.kind == DictionaryWord::Blank;
    // Aspell returns 1 for a known word, 0 for an unknown one and -1 on an error, so an error
    // counts as not correct.
    return aspell_speller_check(m_speller.get(), asked.utf8.constData(), int(asked.utf8.size())) == 1;
}

std::vector<std::u16string> AspellEngine::suggestions(const std::u16string& word)
{
    const DictionaryWord asked = dictionaryWord(word);
    if (asked.kind != DictionaryWord::Word)
        return {};
    // Lets the ranker test a candidate against the dictionary; here too an Aspell error means no.
    const auto accepts = [this](const QString& candidate) {
        const QByteArray utf8 = candidate.toUtf8();
        return aspell_speller_check(m_speller.get(), utf8.constData(), int(utf8.size())) == 1;
    };
    // The ranker gets the cut and trimmed word, the same text Aspell made its suggestions for.
    return m_ranker.rank(QString::fromUtf8(asked.utf8).toStdU16String(),
                         wordListToVector(aspell_speller_suggest(m_speller.get(), asked.utf8.constData(),
                                                                 int(asked.utf8.size()))),
                         accepts);
}

// A language given by name is tried as it is, with no fallback. Only an empty one goes through the
// locale, and if en_US is then chosen and does not load, the constructor's exception reaches the
// caller.
std::unique_ptr<SpellEngine> connectAspellEngine(const std::string& language)
{
    const std::string chosen =
        language.empty() ? chooseDictionaryLanguage(localeVariablesFromEnvironment(), dictionaryLoads) : language;
    return std::make_unique<AspellEngine>(chosen);
}

} // namespace lexidot
