#include "engine/ranking/PronouncingLexicon.h"

#include "engine/ranking/SpokenSounds.h"
#include "engine/text/FileText.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace lexidot {

namespace {

bool isPlainWord(std::string_view word)
{
    return !word.empty()
           && std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

// The sounds of one entry's syllables, "(((dh eh r) 1))": its phonemes' characters, the stress digits left
// out; empty when a phoneme is not one the lexicon's names have.
std::string soundsOfSyllables(std::string_view syllables)
{
    std::string sounds;
    std::size_t start = 0;
    while (start < syllables.size()) {
        const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
        while (start < syllables.size() && !isLetter(syllables[start]))
            ++start;
        std::size_t end = start;
        while (end < syllables.size() && isLetter(syllables[end]))
            ++end;
        if (end == start)
            break;
        const char sound = soundOfPhoneme(syllables.substr(start, end - start));
        if (sound == '\0')
            return {};
        sounds += sound;
        start = end;
    }
    return sounds;
}

// Appends "word sounds" for one line of the lexicon to @p text; nothing for
// a line that is no entry of a plain word. Whether it did.
bool appendEntry(std::string_view line, std::string& text)
{
    if (!line.starts_with("(\""))
        return false;
    const std::size_t quote = line.find('"', 2);
    const std::string_view word = line.substr(2, quote == std::string_view::npos ? 0 : quote - 2);
    // After the word comes its part of speech ("nil", "n"), then the syllables.
    const std::size_t syllables = quote == std::string_view::npos ? quote : line.find('(', quote);
    if (!isPlainWord(word) || syllables == std::string_view::npos)
        return false;
    const std::string sounds = soundsOfSyllables(line.substr(syllables));
    if (sounds.empty())
        return false;
    text.append(word).append(1, ' ').append(sounds);
    return true;
}

std::string_view wordIn(std::string_view entry)
{
    return entry.substr(0, entry.find(' '));
}

std::string_view soundsIn(std::string_view entry)
{
    return entry.substr(entry.find(' ') + 1);
}

std::uint32_t consonantsHash(std::string_view sounds)
{
    return std::uint32_t(std::hash<std::string>()(consonantsOf(sounds)));
}

} // namespace

PronouncingLexicon PronouncingLexicon::load(const std::string& path)
{
    const std::optional<std::string> text = readFile(path);
    return text ? parse(*text) : PronouncingLexicon();
}

PronouncingLexicon PronouncingLexicon::parse(std::string_view text)
{
    // One text and its starts, not a string apiece, which would stay in the heap after.
    PronouncingLexicon read;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::size_t entryStart = read.m_text.size();
        if (appendEntry(text.substr(start, end - start), read.m_text))
            read.m_starts.push_back(std::uint32_t(entryStart));
        start = end + 1;
    }
    // Festival's lexicon is in its words' order; another is put in it, each
    // word's pronunciations kept in their own.
    const auto wordBefore = [&read](std::uint32_t a, std::uint32_t b) {
        return wordIn(read.entry(a)) < wordIn(read.entry(b));
    };
    std::vector<std::uint32_t> order(read.m_starts.size());
    std::iota(order.begin(), order.end(), 0);
    if (std::is_sorted(order.begin(), order.end(), wordBefore)) {
        read.indexConsonants();
        return read;
    }
    std::stable_sort(order.begin(), order.end(), wordBefore);
    PronouncingLexicon lexicon;
    lexicon.m_text.reserve(read.m_text.size());
    lexicon.m_starts.reserve(order.size());
    for (const std::uint32_t i : order) {
        lexicon.m_starts.push_back(std::uint32_t(lexicon.m_text.size()));
        lexicon.m_text += read.entry(i);
    }
    lexicon.indexConsonants();
    return lexicon;
}

void PronouncingLexicon::indexConsonants()
{
    m_byConsonants.reserve(m_starts.size());
    for (std::size_t i = 0; i < m_starts.size(); ++i)
        m_byConsonants.emplace_back(consonantsHash(soundsIn(entry(i))), std::uint32_t(i));
    std::sort(m_byConsonants.begin(), m_byConsonants.end());
}

std::vector<std::string_view>
PronouncingLexicon::wordsSaidLike(std::string_view sounds, double maxApart, std::size_t limit,
                                  const std::function<bool(std::string_view)>& wanted) const
{
    // Nothing said is like every word of vowels alone ("a", "eye").
    if (sounds.empty())
        return {};
    const std::uint32_t hash = consonantsHash(sounds);
    const std::string consonants = consonantsOf(sounds);
    std::vector<std::pair<double, std::string_view>> near;
    auto at = std::lower_bound(m_byConsonants.begin(), m_byConsonants.end(), std::pair(hash, std::uint32_t(0)));
    for (; at != m_byConsonants.end() && at->first == hash; ++at) {
        const std::string_view found = entry(at->second);
        if (consonantsOf(soundsIn(found)) != consonants)
            continue;
        const double apart = soundsDistance(sounds, soundsIn(found));
        if (apart <= maxApart)
            near.emplace_back(apart, wordIn(found));
    }
    // A word said two ways keeps its nearer.
    std::stable_sort(near.begin(), near.end());
    std::vector<std::string_view> words;
    for (const auto& [apart, word] : near)
        if (words.size() < limit && std::find(words.begin(), words.end(), word) == words.end() && wanted(word))
            words.push_back(word);
    return words;
}

std::string_view PronouncingLexicon::entry(std::size_t i) const
{
    const std::size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_text.size();
    return std::string_view(m_text).substr(m_starts[i], end - m_starts[i]);
}

std::vector<std::string_view> PronouncingLexicon::soundsOf(std::string_view lowered) const
{
    std::size_t first = 0, past = m_starts.size();
    while (first < past) {
        const std::size_t middle = first + (past - first) / 2;
        if (wordIn(entry(middle)) < lowered)
            first = middle + 1;
        else
            past = middle;
    }
    std::vector<std::string_view> sounds;
    for (std::size_t i = first; i < m_starts.size(); ++i) {
        const std::string_view found = entry(i);
        if (wordIn(found) != lowered)
            break;
        sounds.push_back(soundsIn(found));
    }
    return sounds;
}

} // namespace lexidot
