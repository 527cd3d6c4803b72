/*
 * Builds the confusable sets from common words and their sounds. Word lists up to the wanted size
 * level give the words, and the lexicon gives the sounds of those words and of the forms that
 * their contractions are composed from. The order matters: the words decide which lexicon entries
 * are kept, and the helper forms can go only once the contractions have their sounds. Without any
 * words the result is empty and the lexicon is not opened.
 */
#include "engine/notes/CommonWords.h"

#include "engine/notes/Contraction.h"
#include "engine/text/DataFile.h"
#include "engine/text/FileText.h"

#include <unordered_set>

namespace lexidot {

namespace {

// Ascending, since the loop over them stops at the first level above maxLevel: with 50, the lists
// 10 to 50 are read.
constexpr int sizeLevels[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
constexpr std::size_t LexiconPieceBytes = std::size_t(256) << 10;

// Lower-case ASCII letters and inner apostrophes pass, so "Paris", "dogs'" and "café" are dropped.
bool isPlainWord(std::string_view word)
{
    if (word.empty() || word.front() == '\'' || word.back() == '\'')
        return false;
    for (const char c : word)
        if (!((c >= 'a' && c <= 'z') || c == '\''))
            return false;
    return true;
}

std::unordered_set<std::string> commonWords(const ConfusableData& data,
                                            const std::function<bool(std::string_view)>& isContraction)
{
    std::unordered_set<std::string> words, smallestList;
    std::vector<std::string> inApostropheS;
    for (const int level : sizeLevels) {
        if (level > data.maxLevel)
            break;
        for (const char* list : {"english-words", "american-words", "english-contractions", "american-contractions"}) {
            const std::string text =
                readFile(data.scowlFolder + "/" + list + "." + std::to_string(level)).value_or(std::string());
            for (std::size_t start = 0; start < text.size();) {
                // A last line without a newline ends at the text's size, which puts start past it
                // and ends the loop.
                const std::size_t end = std::min(text.find('\n', start), text.size());
                const std::string_view word = std::string_view(text).substr(start, end - start);
                start = end + 1;
                if (!isPlainWord(word))
                    continue;
                if (word.ends_with("'s"))
                    inApostropheS.emplace_back(word);
                else
                    words.emplace(word);
            }
        }
        // Taken after the first level that yields a word, so the larger lists do not widen it.
        if (smallestList.empty())
            smallestList = words;
    }
    // "It's" and "who's" are made of the most common words, pronouns and
    // adverbs of the smallest list; only those are asked about, so that the
    // thousands of possessives cost no lookups.
    for (const std::string& word : inApostropheS)
        if (smallestList.count(word.substr(0, word.size() - 2)) > 0 && isContraction(word))
            words.insert(word);
    return words;
}

std::string withoutApostrophes(std::string_view word)
{
    std::string plain;
    for (const char c : word)
        if (c != '\'')
            plain += c;
    return plain;
}

// The sound of a contraction's ending after @p base's last sound.
Phonemes endingSounds(std::string_view ending, const Phonemes& base)
{
    const std::string_view last = base.empty() ? std::string_view() : std::string_view(base.back());
    // After "t", as in "it", the ending is a plain "s"; after a hissing sound it needs a vowel of
    // its own, "ih0 z"; after vowels and the other consonants it is "z".
    if (ending == "'s") {
        for (const std::string_view hissing : {"s", "z", "sh", "zh", "ch", "jh"})
            if (last == hissing)
                return {"ih0", "z"};
        for (const std::string_view voiceless : {"p", "t", "k", "f", "th"})
            if (last == voiceless)
                return {"s"};
        return {"z"};
    }
    if (ending == "n't")
        return isVowel(last) ? Phonemes{"n", "t"} : Phonemes{"ax0", "n", "t"};
    return {std::string(ending.substr(1, 1))}; // 're r, 've v, 'll l, 'd d, 'm m
}

std::vector<Phonemes> contractionSounds(const Contraction& contraction, const std::string& runTogether,
                                        const std::unordered_map<std::string, std::vector<Phonemes>>& lexicon)
{
    // Run together, "we'll" reads "well", which is another word, so this entry counts only for
    // "n't" or when the base has no entry.
    const auto together = lexicon.find(runTogether);
    const auto base = lexicon.find(contraction.base);
    // "don't" and "won't" change their first word's vowel; the lexicon has them whole.
    if (together != lexicon.end() && (contraction.ending == "n't" || base == lexicon.end()))
        return together->second;
    if (base == lexicon.end())
        return {};
    std::vector<Phonemes> sounds;
    // Each pronunciation is copied, as the ending is appended to it: a base with two
    // pronunciations gives the contraction two.
    for (Phonemes phonemes : base->second) {
        const Phonemes ending = endingSounds(contraction.ending, phonemes);
        phonemes.insert(phonemes.end(), ending.begin(), ending.end());
        sounds.push_back(std::move(phonemes));
    }
    return sounds;
}

} // namespace

ConfusableSets loadConfusableSets(const ConfusableData& data,
                                  const std::function<bool(std::string_view word)>& isContraction)
{
    const std::unordered_set<std::string> words = commonWords(data, isContraction);
    if (words.empty())
        return {};
    // Lexicon keys needed to compose contractions, such as "dont" for "don't", besides the base
    // word.
    std::unordered_set<std::string> looked;
    for (const std::string& word : words)
        if (word.find('\'') != std::string::npos) {
            looked.insert(withoutApostrophes(word));
            if (const std::optional<Contraction> contraction = splitContraction(word))
                looked.insert(contraction->base);
        }
    std::unordered_map<std::string, std::vector<Phonemes>> pronounced;
    const auto wanted = [&](std::string_view word) {
        const std::string key(word);
        return words.count(key) > 0 || looked.count(key) > 0;
    };
    // Read a piece at a time: the lexicon's 5 MB never stand in memory whole.
    const DataFile lexicon(data.lexiconPath);
    std::string rest;
    for (std::size_t at = 0; at < lexicon.size(); at += LexiconPieceBytes) {
        // A piece may end in the middle of a line. What follows its last newline waits in rest and
        // goes before the next piece, so the parser gets whole lines; a piece without a newline is
        // carried over entirely.
        std::string piece = rest + lexicon.read(at, LexiconPieceBytes);
        const std::size_t lastLine = piece.rfind('\n');
        rest = lastLine == std::string::npos ? piece : piece.substr(lastLine + 1);
        readFestivalLexicon(std::string_view(piece).substr(0, lastLine == std::string::npos ? 0 : lastLine), wanted,
                            pronounced);
    }
    // When the lexicon does not end in a newline, its last line is still in rest.
    readFestivalLexicon(rest, wanted, pronounced);
    std::vector<std::pair<std::string, std::vector<Phonemes>>> contractions;
    for (const std::string& word : words)
        if (const std::optional<Contraction> contraction = splitContraction(word))
            if (std::vector<Phonemes> sounds = contractionSounds(*contraction, withoutApostrophes(word), pronounced);
                !sounds.empty())
                contractions.emplace_back(word, std::move(sounds));
    // The forms looked up only for the contractions ("dont") are no common words of their own.
    std::erase_if(pronounced, [&words](const auto& entry) { return words.count(entry.first) == 0; });
    // An entry that the lexicon has for the contraction itself stays, as emplace does not
    // overwrite it.
    for (auto& [word, sounds] : contractions)
        pronounced.emplace(std::move(word), std::move(sounds));
    return ConfusableSets::build(pronounced);
}

} // namespace lexidot
