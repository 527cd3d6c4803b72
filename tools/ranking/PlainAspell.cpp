/*
 * Keeps one Aspell speller for the life of the object. The constructor configures and creates it,
 * both queries hand it words as UTF-8, and the destructor frees it.
 */
#include "PlainAspell.h"

#include <aspell.h>

#include <stdexcept>

PlainAspell::PlainAspell(const std::string& language, const std::string& homeDir, const char* suggestionMode)
{
    AspellConfig* config = new_aspell_config();
    aspell_config_replace(config, "lang", language.c_str());
    aspell_config_replace(config, "sug-mode", suggestionMode);
    // Must match the toUtf8 and fromUtf8 conversions in the queries.
    aspell_config_replace(config, "encoding", "utf-8");
    aspell_config_replace(config, "home-dir", homeDir.c_str());
    AspellCanHaveError* result = new_aspell_speller(config);
    delete_aspell_config(config);
    if (aspell_error_number(result) != 0) {
        // The message is copied out first because the error object owns its text.
        const std::string message = aspell_error_message(result);
        delete_aspell_can_have_error(result);
        throw std::runtime_error(message);
    }
    m_speller = to_aspell_speller(result);
}

PlainAspell::~PlainAspell()
{
    delete_aspell_speller(m_speller);
}

bool PlainAspell::isCorrect(const QString& word) const
{
    const QByteArray utf8 = word.toUtf8();
    // Aspell answers 1 for a correct word, 0 for a wrong one and -1 for an error, so an error
    // counts as not correct.
    return aspell_speller_check(m_speller, utf8.constData(), int(utf8.size())) == 1;
}

std::vector<QString> PlainAspell::suggestions(const QString& word) const
{
    const QByteArray utf8 = word.toUtf8();
    std::vector<QString> words;
    const AspellWordList* list = aspell_speller_suggest(m_speller, utf8.constData(), int(utf8.size()));
    if (!list)
        return words;
    AspellStringEnumeration* elements = aspell_word_list_elements(list);
    while (const char* suggestion = aspell_string_enumeration_next(elements))
        words.push_back(QString::fromUtf8(suggestion));
    // Only the enumeration is freed here; the word list belongs to the speller.
    delete_aspell_string_enumeration(elements);
    return words;
}
