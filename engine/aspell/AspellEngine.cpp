#include "engine/aspell/AspellEngine.h"

#include "engine/aspell/AspellSession.h"
#include "engine/LanguageCode.h"
#include "engine/text/ApostropheMarks.h"
#include "engine/text/LookAlikeLetters.h"
#include "engine/text/Utf16Text.h"
#include "engine/text/WordBounds.h"

#include <QSet>

#include <aspell.h>

#include <algorithm>
#include <optional>

namespace lexidot {

namespace {

constexpr qsizetype rankedAspellRows = 40;

// What the dictionary is asked about: the text up to its first NUL, without
// surrounding blanks, in composed form so that an accent typed as a
// separate mark is one letter with its base, as the dictionary has it.
struct CheckedText
{
    enum Kind { Blank, Invalid, Text } kind;
    QString text;
};

CheckedText checkedText(const std::u16string& input)
{
    QString text = fromUtf16(input);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    text = text.trimmed();
    if (text.isEmpty())
        return {CheckedText::Blank, {}};
    // A lone surrogate would reach Aspell as "?", which it passes over.
    if (!text.isValidUtf16())
        return {CheckedText::Invalid, {}};
    return {CheckedText::Text, text.normalized(QString::NormalizationForm_C)};
}

// @p rows with the word [start, start + length) of @p text replaced by each.
std::vector<RankedWord> replacedRows(const QString& text, qsizetype start, qsizetype length,
                                     std::vector<RankedWord> rows)
{
    for (RankedWord& row : rows)
        row.word = QString(text).replace(start, length, row.word);
    return rows;
}

// Only the dictionary is loaded to tell: neither the ranking data nor the
// user's personal word list, which the engine's own load reads anyway, and
// which for a million words takes seconds.
bool dictionaryLoads(const std::string& language)
{
    try {
        AspellSession session(language, {}, AspellSession::PersonalWords::LeftOut);
        return true;
    } catch (const EngineConnectError&) {
        return false;
    }
}

// The letter an accented one is written on ("e" for "é"), or the letter itself.
QChar baseLetter(QChar c)
{
    if (c.unicode() < 0x80)
        return c;
    const QString parts = c.decomposition();
    return parts.isEmpty() ? c : parts[0];
}

// Aspell's search grows steeply with a run of one letter: 33 letters of
// "ÞÞÞ…" with one other among them took 43 ms, and "yýyý…" as long. Hardly
// any word has a letter three times running, with or without accents, so
// Aspell is asked about the word with each such run cut to two ("helllo" as
// "hello"); the ranking still weighs the word as typed.
QString withRunsCutToTwo(const QString& word)
{
    QString cut;
    cut.reserve(word.size());
    for (const QChar c : word) {
        const qsizetype n = cut.size();
        if (n < 2 || baseLetter(c) != baseLetter(cut[n - 1]) || baseLetter(c) != baseLetter(cut[n - 2]))
            cut.append(c);
    }
    return cut;
}

// Whether a quarter or more of the word's letters are neither a to z nor
// written on one ("ß", "þ", "æ", "ø"; not "é"): a word foreign to an English
// dictionary. Aspell's English sounds-like code has nothing to go on in it
// ("ßþßþ…"), and after a search of 15 ms and more it offers a hundred one-
// and two-letter words.
bool isForeignToEnglish(const QString& word)
{
    qsizetype letters = 0, foreign = 0;
    for (const QChar c : word) {
        if (!c.isLetter())
            continue;
        ++letters;
        const char16_t base = baseLetter(c).toLower().unicode();
        foreign += base < u'a' || base > u'z';
    }
    return letters >= 4 && 4 * foreign >= letters;
}

} // namespace

AspellEngine::AspellEngine(const std::string& language, const std::string& homeDir, const RankingDataDirs& rankingData)
    : m_session(std::make_unique<AspellSession>(language, homeDir)),
      m_ranker(std::async(std::launch::async,
                          [language, rankingData] { return SuggestionRanker::load(language, rankingData); })),
      m_englishDictionary(isEnglish(language))
{
}

AspellEngine::~AspellEngine() = default;

bool AspellEngine::isCorrect(const std::u16string& text)
{
    const CheckedText checked = checkedText(text);
    if (checked.kind != CheckedText::Text)
        return checked.kind == CheckedText::Blank;
    return isCorrectText(checked.text, misspeltWords(checked.text, Scan::FirstOnly));
}

std::vector<std::u16string> AspellEngine::suggestions(const std::u16string& text)
{
    const CheckedText checked = checkedText(text);
    if (checked.kind != CheckedText::Text)
        return {};
    // Look-alike letters made Latin give the text to suggest for, composed
    // as checkedText composes every text; a letter so composed can join a
    // word that then has look-alikes of its own to make Latin.
    QString typed = checked.text;
    std::optional<std::vector<MisspeltWord>> misspelt;
    for (QString latin = withLatinLookAlikes(typed, [this](char32_t c) { return inAlphabet(c); }); latin != typed;
         latin = withLatinLookAlikes(typed, [this](char32_t c) { return inAlphabet(c); })) {
        typed = latin.normalized(QString::NormalizationForm_C);
        misspelt = misspeltWords(typed, Scan::ForRows);
        if (isCorrectText(typed, *misspelt))
            return {toUtf16(latin)};
    }
    if (!misspelt)
        misspelt = misspeltWords(typed, Scan::ForRows);
    std::vector<ReadingRows> readings;
    if (const std::optional<Replaced> replaced = replacedIn(*misspelt))
        readings.push_back(readingRows(typed, *replaced));
    // Aspell ends words at the mark, so it never finds "didn't" for "didn;t".
    // The mended text comes first when it is right. Otherwise, when its
    // misspelt word holds a mended mark, its rows are weighed with those of
    // the text as typed ("dosen;t" gives "doesn't"). Only marks change, so
    // the mended text is as checkedText would make it.
    const QString mended = withApostrophesForMarks(typed);
    if (mended != typed) {
        const std::vector<MisspeltWord> mendedMisspelt = misspeltWords(mended, Scan::ForRows);
        if (isCorrectText(mended, mendedMisspelt)) {
            readings.push_back({mended, {0, mended.size()}, {{mended, RowTier::MendedText}}});
        } else if (const std::optional<Replaced> replaced = replacedIn(mendedMisspelt);
                   replaced && holdsMendedMark(typed, mended, replaced->whole.start, replaced->whole.length)) {
            readings.push_back(readingRows(mended, *replaced));
        }
    }
    return mergedRows(readings);
}

std::optional<AspellEngine::Replaced> AspellEngine::replacedIn(const std::vector<MisspeltWord>& misspelt)
{
    // The first whole word that stays wrong with capitals, else the first
    // whole word: a word right with capitals ("paris" in a lower-cased text)
    // most likely lost them on the way rather than was mistyped.
    const MisspeltWord* word = nullptr;
    for (const MisspeltWord& candidate : misspelt) {
        if (!candidate.wholeWord || (word && candidate.rightWithCapitals))
            continue;
        word = &candidate;
        if (!candidate.rightWithCapitals)
            break;
    }
    if (!word || word->token.length > maxWordLength)
        return std::nullopt;
    if (word->compound.length > maxWordLength)
        return Replaced{word->token, word->token};
    return Replaced{word->token, word->compound};
}

AspellEngine::ReadingRows AspellEngine::readingRows(const QString& text, const Replaced& replaced)
{
    const auto [word, whole] = replaced;
    const QString misspelt = text.mid(word.start, word.length);
    if (whole.start == word.start && whole.length == word.length)
        return {text, whole, ranked(misspelt, dictionaryRows(misspelt))};
    return {text, whole, rankedInCompound(text.mid(whole.start, whole.length), word.start - whole.start, word.length)};
}

std::vector<AspellEngine::MisspeltWord> AspellEngine::misspeltWords(const QString& text, Scan scan)
{
    std::vector<MisspeltWord> misspelt;
    const QByteArray utf8 = text.toUtf8();
    AspellDocumentChecker* checker = m_session->checker();
    aspell_document_checker_reset(checker);
    aspell_document_checker_process(checker, utf8.constData(), int(utf8.size()));
    Utf16Positions positions(utf8);
    for (;;) {
        const AspellToken token = aspell_document_checker_next_misspelling(checker);
        if (token.len == 0)
            return misspelt;
        const qsizetype start = positions.at(token.offset);
        const qsizetype end = positions.at(qsizetype(token.offset) + token.len);
        const auto [wordStart, wordEnd] = wordAround(text, start, end);
        if (containsNumber(QStringView(text).sliced(wordStart, wordEnd - wordStart)))
            continue;
        const Word tokenWord{start, end - start};
        // A token that is only part of its word cannot be replaced alone.
        const bool wholeWord = wordStart == start && wordEnd == end;
        if (scan == Scan::FirstOnly || !wholeWord) {
            misspelt.push_back({tokenWord, wholeWord, false, tokenWord});
            if (scan == Scan::FirstOnly)
                return misspelt;
            continue;
        }
        const bool capitals = rightWithCapitals(QStringView(text).sliced(start, end - start));
        const auto [compoundStart, compoundEnd] = compoundAround(text, start, end);
        misspelt.push_back({tokenWord, true, capitals, {compoundStart, compoundEnd - compoundStart}});
        if (!capitals)
            return misspelt;
    }
}

bool AspellEngine::isCorrectText(const QString& text, const std::vector<MisspeltWord>& misspelt)
{
    return misspelt.empty() && !hasLetterOutsideAlphabet(text);
}

// Whether the word is spelt right with a capital first letter or in capitals
// throughout ("paris", "nasa").
bool AspellEngine::rightWithCapitals(QStringView word)
{
    const QString capitalised = word.first(1).toString().toUpper() + word.sliced(1).toString();
    for (const QString& form : {capitalised, word.toString().toUpper()}) {
        const QByteArray utf8 = form.toUtf8();
        if (aspell_speller_check(m_session->speller(), utf8.constData(), int(utf8.size())) == 1)
            return true;
    }
    return false;
}

bool AspellEngine::hasLetterOutsideAlphabet(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(),
                       [this](uint c) { return QChar::isLetter(c) && !inAlphabet(c); });
}

// Aspell tells no one its alphabet, but its document checker shows it: a
// made-up word with the letter inside is one token when the letter belongs
// to the alphabet, and is cut in two at it when it does not.
bool AspellEngine::inAlphabet(char32_t letter)
{
    const auto known = m_alphabet.find(letter);
    if (known != m_alphabet.end())
        return known->second;
    const QByteArray probe = "qq" + QString::fromUcs4(&letter, 1).toUtf8() + "qq";
    AspellDocumentChecker* checker = m_session->checker();
    aspell_document_checker_reset(checker);
    aspell_document_checker_process(checker, probe.constData(), int(probe.size()));
    const AspellToken token = aspell_document_checker_next_misspelling(checker);
    const bool inside = token.offset == 0 && qsizetype(token.len) == probe.size();
    m_alphabet.emplace(letter, inside);
    return inside;
}

QStringList AspellEngine::dictionaryRows(const QString& word)
{
    QStringList words;
    const QString asked = withRunsCutToTwo(word);
    if (m_englishDictionary && isForeignToEnglish(asked))
        return words;
    m_session->beforeSuggestionSearch();
    const QByteArray utf8 = asked.toUtf8();
    const AspellWordList* list = aspell_speller_suggest(m_session->speller(), utf8.constData(), int(utf8.size()));
    if (!list)
        return words;
    AspellStringEnumeration* elements = aspell_word_list_elements(list);
    while (const char* row = aspell_string_enumeration_next(elements))
        words.append(fromUtf8(row));
    delete_aspell_string_enumeration(elements);
    return words;
}

std::vector<RankedWord> AspellEngine::ranked(const QString& typed, QStringList rows)
{
    // Aspell's rows past the fortieth are hardly ever the word meant (one
    // spelt by its sound, "fone", can stand near the thirtieth), and a word it
    // finds a hundred rows for ("yyyyyyyy") would cost the ranking far more
    // than the search: only its first rows are ranked, the rest follow.
    const QStringList beyondRanked = rows.mid(rankedAspellRows);
    rows = rows.first(std::min<qsizetype>(rows.size(), rankedAspellRows));
    std::vector<RankedWord> ranked = ranker().scoredRank(typed, rows, [this](const QString& candidate) {
        const QByteArray utf8 = candidate.toUtf8();
        return aspell_speller_check(m_session->speller(), utf8.constData(), int(utf8.size())) == 1;
    });
    const auto isRanked = [&ranked](const QString& row) {
        return std::any_of(ranked.begin(), ranked.end(), [&row](const RankedWord& r) { return r.word == row; });
    };
    for (const QString& row : beyondRanked)
        if (!isRanked(row))
            ranked.push_back({row, RowTier::Unranked});
    return ranked;
}

std::vector<RankedWord> AspellEngine::rankedInCompound(const QString& compound, qsizetype partStart,
                                                       qsizetype partLength)
{
    // The part is ranked alone, as any misspelt word, and its rows take on
    // what a compound costs; the whole compound's rows are ranked against it.
    // The two are put in one order with the other readings' rows.
    const QString part = compound.mid(partStart, partLength);
    std::vector<RankedWord> rows = replacedRows(compound, partStart, partLength, ranked(part, dictionaryRows(part)));
    // While another part is misspelt too ("mis-alignement"), a part's rows
    // leave the compound wrong ("miss-alignement"): the compound's own rows,
    // which can mend it all, come first.
    const bool leavesMisspelt = !rows.empty() && !misspeltWords(rows.front().word, Scan::FirstOnly).empty();
    for (RankedWord& row : rows) {
        row.score += ranker().multiWordCost();
        if (leavesMisspelt)
            row.tier = RowTier::LeavesMisspelt;
    }
    const std::vector<RankedWord> wholeRows = ranked(compound, dictionaryRows(compound));
    rows.insert(rows.end(), wholeRows.begin(), wholeRows.end());
    return rows;
}

std::vector<std::u16string> AspellEngine::mergedRows(const std::vector<ReadingRows>& readings)
{
    struct Entry
    {
        const RankedWord* row;
        const ReadingRows* reading;
    };
    std::vector<Entry> entries;
    for (const ReadingRows& reading : readings)
        for (const RankedWord& row : reading.rows)
            entries.push_back({&row, &reading});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return rankedBefore(*a.row, *b.row); });
    // A text can be the input box's 32,767 characters: a row's text is made
    // only when it is kept, only its UTF-16 form is kept, and the rows of one
    // reading are told apart by their words, by hash, not by their texts.
    const bool oneReading = readings.size() == 1;
    std::vector<std::u16string> texts;
    QSet<QString> seen;
    for (const auto& [row, reading] : entries) {
        QString text;
        if (!oneReading) {
            text = QString(reading->text).replace(reading->replaced.start, reading->replaced.length, row->word);
            if (seen.contains(text))
                continue;
            seen.insert(text);
        } else {
            if (seen.contains(row->word))
                continue;
            seen.insert(row->word);
            text = QString(reading->text).replace(reading->replaced.start, reading->replaced.length, row->word);
        }
        texts.push_back(toUtf16(text));
    }
    return texts;
}

DictionaryChoice chooseUserDictionary()
{
    return chooseDictionaryLanguage(languageEnvironmentFromProcess(), dictionaryLoads);
}

std::unique_ptr<SpellEngine> connectAspellEngine(const std::string& language)
{
    return std::make_unique<AspellEngine>(language.empty() ? chooseUserDictionary().language : language);
}

} // namespace lexidot
