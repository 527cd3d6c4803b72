#pragma once

#include "engine/aspell/AspellLanguage.h"
#include "engine/SpellEngine.h"
#include "engine/ranking/SuggestionRanker.h"

#include <QStringList>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QByteArray;
class QString;

namespace lexidot {

class AspellSession;

// The GNU Aspell dictionary engine. It judges a whole text as the user has
// it: cut at the first NUL and trimmed of surrounding blanks, then split into
// words by Aspell's own document checker, which knows the dictionary's word
// characters.
// - The text is correct when none of its words is misspelt. A word with a
//   digit in it ("5th", "MP3s") is not checked, and a text with no letters
//   has nothing to misspell.
// - A letter outside the dictionary's alphabet (Cyrillic with en_US) is
//   never correct, and a word with one is not offered replacements. Where
//   such a letter only looks like one of the alphabet ("с" in "сontain", as
//   text from the web can hide), the text with the look-alikes made Latin
//   is offered, or its suggestions.
// - The suggestions are those for the first misspelt word that can be
//   replaced, each given as the whole text with that word replaced, so that a
//   row can take the text's place: "teh," gives "the,", "tech," and so on.
//   A word that is right with capitals ("paris" in a lower-cased text) comes
//   after every other misspelt word, since its capitals were most likely
//   lost on the way rather than mistyped.
// - A misspelt part of a hyphenated compound is replaced within the
//   compound, and the compound's own suggestions join the rows: "mis-match"
//   gives "mismatch" and "well-knwn" gives "well-known".
// - A ';' or '`' between letters that, made an apostrophe, makes the whole
//   text right ("didn;t") gives that text as the first row: the ';' key sits
//   beside the apostrophe's, and Aspell ends words at the mark. When the
//   mended word is still wrong ("dosen;t"), its rows are weighed with the
//   others ("doesn't" comes first).
// - A text with a lone UTF-16 surrogate is not correct and has no suggestions.
// - With an English dictionary, a word of which a quarter or more of the
//   letters are neither a to z nor accented ones ("ßþßþ…") is not offered
//   replacements: Aspell finds only one- and two-letter words for it, slowly.
class AspellEngine : public SpellEngine
{
public:
    // No word of the dictionaries is this long (the longest in en_US has 24
    // letters; the German compounds it knows stay well below). Aspell's
    // suggestion search for one word grows with its length, and for a run of
    // one letter it finds a hundred rows for ("yyyy…") it costs about 30 ms at
    // 80 letters, so a longer misspelt word gets no suggestions.
    static constexpr int maxWordLength = 40;

    /// Loads the dictionary for @p language ("en_US"), and the ranking data
    /// for it from @p rankingData. @p homeDir is where Aspell finds the
    /// user's personal word list; empty means the user's own, as every
    /// Aspell program uses it. Throws EngineConnectError when the dictionary
    /// cannot be loaded.
    explicit AspellEngine(const std::string& language, const std::string& homeDir = {},
                          const RankingDataDirs& rankingData = {});
    ~AspellEngine() override;

    bool isCorrect(const std::u16string& text) override;
    std::vector<std::u16string> suggestions(const std::u16string& text) override;

private:
    struct Word
    {
        qsizetype start;
        qsizetype length;
    };
    // A misspelt word of a text as Aspell tokenized it, with what is known of it.
    struct MisspeltWord
    {
        Word token;             // as Aspell cut it
        bool wholeWord;         // the token is the whole word a reader sees, so that a row can replace it
        bool rightWithCapitals; // a whole word right as "Paris" or "NASA"; asked only when looking for rows
        Word compound;          // the hyphenated compound a whole word is part of; the word itself when none
    };
    enum class Scan { FirstOnly, ForRows };
    // The misspelt words of @p text in its order, once through Aspell's document checker; a word with a digit
    // in it is not checked and left out. FirstOnly stops at the first, which is enough to tell that the text
    // is wrong; ForRows goes on to the first whole word that stays wrong with capitals, the one to replace.
    std::vector<MisspeltWord> misspeltWords(const QString& text, Scan scan);
    bool isCorrectText(const QString& text, const std::vector<MisspeltWord>& misspelt);
    bool rightWithCapitals(QStringView word);
    bool hasLetterOutsideAlphabet(const QString& text);
    bool inAlphabet(char32_t letter);
    // Aspell's suggestions for one word, in Aspell's order: the one place
    // that asks Aspell for them.
    QStringList dictionaryRows(const QString& word);
    // @p rows ordered by the ranking for @p typed, with their scores.
    std::vector<RankedWord> ranked(const QString& typed, QStringList rows);
    // What the rows of a reading replace: its misspelt word, and the word or the hyphenated compound it is
    // part of that each row takes the place of.
    struct Replaced
    {
        Word word;
        Word whole;
    };
    // What the rows of a text with @p misspelt words replace, if anything.
    static std::optional<Replaced> replacedIn(const std::vector<MisspeltWord>& misspelt);
    // One reading of the text (as typed, with look-alikes made Latin, with marks mended) and its ranked rows:
    // a row's text is the reading's text with what it replaces replaced by the row's word.
    struct ReadingRows
    {
        QString text;
        Word replaced;
        std::vector<RankedWord> rows;
    };
    // The rows that replace @p replaced in @p text, in the order they were ranked in.
    ReadingRows readingRows(const QString& text, const Replaced& replaced);
    // A misspelt part of a hyphenated compound may hold a slip ("well-knwn")
    // or be joined by a hyphen the word does not have ("mis-match"): the
    // compound's rows for both, ranked together against the compound as typed.
    std::vector<RankedWord> rankedInCompound(const QString& compound, qsizetype partStart, qsizetype partLength);
    // The texts of the rows of @p readings, likeliest first, each once.
    static std::vector<std::u16string> mergedRows(const std::vector<ReadingRows>& readings);

    // The ranking, loaded off the caller's thread; the first ranking waits for what is left of it.
    const SuggestionRanker& ranker() const { return m_ranker.get(); }

    std::unique_ptr<AspellSession> m_session;
    // Apart from the session, so that a renewed speller keeps it. Its data
    // takes longer to read than the dictionary, and a window can show
    // before it is needed.
    std::shared_future<SuggestionRanker> m_ranker;
    bool m_englishDictionary;
    std::unordered_map<char32_t, bool> m_alphabet;
};

/// Connects the Aspell engine for @p language, or for the language that the
/// user's settings choose (chooseUserDictionary) when it is empty.
/// Throws EngineConnectError when no dictionary can be loaded.
std::unique_ptr<SpellEngine> connectAspellEngine(const std::string& language = {});

/// The dictionary language that the user's Aspell configuration and locale
/// choose among the installed dictionaries (chooseDictionaryLanguage).
DictionaryChoice chooseUserDictionary();

} // namespace lexidot
