/*
 * Scans a lexicon's text line by line and turns the entries of wanted words into flat lists of
 * phonemes. The filter sees each word before its sounds are parsed, so a rejected entry costs no
 * more than the scan of its line. Syllable borders are dropped, but a syllable's stress survives
 * on its vowel.
 */
#include "engine/notes/Pronunciations.h"

namespace lexidot {

namespace {

// One entry's syllables: (((dh eh r) 1) ((ax) 0)); the stress goes onto the syllable's vowel.
Phonemes phonemesOf(std::string_view syllables)
{
    Phonemes phonemes;
    std::size_t at = 0;
    // Each innermost parenthesis holds one syllable's sounds, its stress after it.
    while ((at = syllables.find('(', at)) != std::string_view::npos) {
        // In "(((dh eh r) 1))" the first two parentheses are passed over, as another follows
        // directly; the third opens "dh eh r".
        if (++at < syllables.size() && syllables[at] == '(')
            continue;
        const std::size_t close = syllables.find(')', at);
        if (close == std::string_view::npos)
            break;
        const std::string_view sounds = syllables.substr(at, close - at);
        std::size_t stressAt = close + 1;
        while (stressAt < syllables.size() && syllables[stressAt] == ' ')
            ++stressAt;
        // Text that ends before the stress counts as '0'. In the example it is '1', which gives
        // "dh", "eh1", "r".
        const char stress = stressAt < syllables.size() ? syllables[stressAt] : '0';
        for (std::size_t start = 0; start < sounds.size();) {
            const std::size_t end = std::min(sounds.find(' ', start), sounds.size());
            if (end > start) {
                std::string phoneme(sounds.substr(start, end - start));
                if (isVowel(phoneme))
                    phoneme += stress;
                phonemes.push_back(std::move(phoneme));
            }
            start = end + 1;
        }
        at = close + 1;
    }
    return phonemes;
}

} // namespace

bool isVowel(std::string_view phoneme)
{
    // The first letter alone decides, so the answer is the same with or without the stress: "eh"
    // and "eh1".
    return !phoneme.empty() && std::string_view("aeiou").find(phoneme.front()) != std::string_view::npos;
}

void readFestivalLexicon(std::string_view text, const std::function<bool(std::string_view word)>& wanted,
                         std::unordered_map<std::string, std::vector<Phonemes>>& into)
{
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with("(\""))
            continue;
        const std::size_t quote = line.find('"', 2);
        if (quote == std::string_view::npos)
            continue;
        const std::string_view word = line.substr(2, quote - 2);
        if (!wanted(word))
            continue;
        Phonemes phonemes = phonemesOf(line.substr(quote + 1));
        // A word on several lines gathers one list per line, in file order; an entry without
        // sounds adds no key.
        if (!phonemes.empty())
            into[std::string(word)].push_back(std::move(phonemes));
    }
}

} // namespace lexidot
