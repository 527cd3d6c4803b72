/*
 * Loads word lists into a hash table that gives each lowered word a level, where a lower level
 * means a commoner word. The two loaders parse their files and pass each word to add(), which
 * packs it into one string of entries and records the entry's position in a slot array. Look-ups
 * lower and hash the word the same way, ask a bit filter whether it can be there at all, and only
 * then probe the slots. The slots, the filter and the entries must change together: a key missing
 * from the filter is treated as not held, even if a slot points to it.
 */
#include "engine/ranking/WordFrequency.h"

#include "engine/LanguageCode.h"
#include "engine/ranking/RankingLog.h"
#include "engine/text/FileText.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace lexidot {

namespace {

// The cast to an unsigned byte matters for UTF-8 text: where char is signed, bytes from 0x80 up
// would be sign-extended and flip the high bits of the hash. The multiplication wraps modulo 2^32.
std::uint32_t hashOf(std::string_view text)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : text)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

// The presence filter's bit for @p hash: its high bits, as the slots take its low ones.
std::size_t presentBit(const std::vector<std::uint64_t>& filter, std::uint32_t hash)
{
    // Scales the hash to the filter's size without a division: with 128 words, or 8192 bits, the
    // hash 0x80000000 gives bit 4096. The result is below the bit count as long as the filter is
    // not empty.
    return std::size_t((std::uint64_t(hash) * (filter.size() * 64)) >> 32);
}

void markPresent(std::vector<std::uint64_t>& filter, std::uint32_t hash)
{
    const std::size_t bit = presentBit(filter, hash);
    filter[bit / 64] |= std::uint64_t(1) << (bit % 64);
}

// False is certain, true is not, since two hashes can share a bit. With eight bits a slot and at
// most half of the slots taken, no more than one bit in 16 is set, so few absent words get past
// it.
bool mayBePresent(const std::vector<std::uint64_t>& filter, std::uint32_t hash)
{
    const std::size_t bit = presentBit(filter, hash);
    return (filter[bit / 64] >> (bit % 64)) & 1;
}

// The spelling variety whose lists go with the common English ones.
std::string varietyOf(const std::string& language)
{
    // An empty variety tells loadScowl() that there are no lists for the language.
    if (!isEnglish(language))
        return {};
    if (language.rfind("en_GB", 0) == 0)
        return "british";
    if (language.rfind("en_CA", 0) == 0)
        return "canadian";
    if (language.rfind("en_AU", 0) == 0)
        return "australian";
    // Plain "en" and English regions not named above end up here.
    return "american";
}

void addLines(WordFrequency& table, const std::string& text, int level)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its newline. Blank lines need no check, as add() ignores an empty
        // word.
        if (end == std::string::npos)
            end = text.size();
        std::string_view word(text.data() + start, end - start);
        // A possessive is as common as its word, which the ranking looks up instead.
        if (!word.ends_with("'s"))
            table.add(word, level);
        start = end + 1;
    }
}

// The count file of @p language: "de" stands for Germany's German, and "en"
// for American English, as it does for the SCOWL lists.
std::string countFileName(const std::string& language)
{
    // Cuts off a variant or encoding: "en_GB-ise" gives "en_GB.lm". Only a bare two-letter code
    // gets a region, so "de" gives "de_DE.lm" while "pt_BR" stays as it is.
    std::string name = language.substr(0, language.find_first_of("-.@"));
    if (name.size() == 2) {
        std::string region = name == "en" ? std::string("us") : name;
        for (char& c : region)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        name += "_" + region;
    }
    return name + ".lm";
}

// The word is a view into the text that was parsed, so that text has to outlive the counts.
struct WordCount
{
    std::string_view word;
    double count;
};

// The "<count> <word>" lines of the unigram section of @p text, leaving out
// the markers of sentence ends and unknown words ("<s>", "<unk>").
std::vector<WordCount> unigramCounts(std::string_view text)
{
    std::vector<WordCount> counts;
    const std::size_t section = text.find("\\1-grams:\n");
    if (section == std::string_view::npos)
        return counts;
    std::size_t start = section + std::string_view("\\1-grams:\n").size();
    // A backslash at the start of a line opens the next section or ends the data.
    while (start < text.size() && text[start] != '\\') {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        std::uint64_t count = 0;
        const auto [afterCount, error] = std::from_chars(line.data(), line.data() + line.size(), count);
        // For "120 the" the number ends at index 3, so the word starts at 4. The size check below
        // comes before the look at the separator, which keeps that read inside the line. Counts
        // too large for 64 bits are skipped as errors, and zero is skipped because the level
        // divides by the count.
        const std::size_t wordStart = std::size_t(afterCount - line.data()) + 1;
        if (error != std::errc() || count == 0 || wordStart >= line.size() || line[wordStart - 1] != ' ')
            continue;
        const std::string_view word = line.substr(wordStart);
        if (!word.starts_with('<'))
            counts.push_back({word, double(count)});
    }
    return counts;
}

// Looks at ASCII capitals only. Bytes of multi-byte UTF-8 characters are all 0x80 or more, so they
// are never mistaken for one.
bool isLowered(std::string_view word)
{
    return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

std::string asciiLowered(std::string_view word)
{
    std::string lowered(word);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lowered;
}

WordFrequency WordFrequency::loadScowl(const std::string& language, int maxLevel, const std::string& directory)
{
    WordFrequency table;
    const std::string variety = varietyOf(language);
    if (variety.empty()) {
        qCDebug(rankingLog, "size levels for \"%s\": none, SCOWL's lists are English only", language.c_str());
        return table;
    }
    std::vector<std::pair<std::string, int>> lists;
    std::size_t bytes = 0, lines = 0;
    int listsRead = 0;
    for (const int level : sizeLevels) {
        // Leaves the loop at the first level that is too high, so this relies on the levels being
        // in ascending order.
        if (level > maxLevel)
            break;
        for (const std::string& spelling : {std::string("english"), variety})
            for (const char* kind : {"words", "upper", "proper-names", "contractions", "abbreviations"}) {
                // A list that cannot be read counts as empty, so a partial installation still
                // gives a table.
                std::optional<std::string> list =
                    readFile(directory + "/" + spelling + "-" + kind + "." + std::to_string(level));
                listsRead += list.has_value();
                std::string text = std::move(list).value_or("");
                bytes += text.size();
                lines += std::size_t(std::count(text.begin(), text.end(), '\n'));
                lists.emplace_back(std::move(text), level);
            }
    }
    // The texts are all read first so that the table can be sized once. Both figures are
    // estimates; add() still grows the slots when needed. A word found in several lists keeps its
    // lowest level.
    table.reserve(lines, bytes);
    for (const auto& [text, level] : lists)
        addLines(table, text, level);
    if (table.empty())
        qCDebug(rankingLog, "size levels for \"%s\": missing, no SCOWL list in %s", language.c_str(),
                directory.c_str());
    else
        qCDebug(rankingLog, "size levels for \"%s\": %zu words up to level %d, from %d lists in %s", language.c_str(),
                table.size(), maxLevel, listsRead, directory.c_str());
    return table;
}

WordFrequency WordFrequency::loadCounts(const std::string& language, const std::string& directory)
{
    WordFrequency table;
    const std::string path = directory + "/" + countFileName(language);
    const std::optional<std::string> file = readFile(path);
    if (!file) {
        qCDebug(rankingLog, "word counts for \"%s\": missing, %s", language.c_str(), path.c_str());
        return table;
    }
    const std::string& text = *file;
    const std::vector<WordCount> counts = unigramCounts(text);
    if (counts.empty()) {
        qCDebug(rankingLog, "word counts for \"%s\": none in %s", language.c_str(), path.c_str());
        return table;
    }
    const double commonest = std::max_element(counts.begin(), counts.end(), [](const WordCount& a, const WordCount& b) {
                                 return a.count < b.count;
                             })->count;
    table.reserve(counts.size(), text.size());
    for (const auto& [word, count] : counts) {
        // Ten levels per power of ten: the commonest word gets 1, one counted half as often 4, and
        // one counted a thousandth as often 31. Even the largest 64-bit ratio stays below 200,
        // within the one byte that add() stores.
        const int level = 1 + int(std::lround(10 * std::log10(commonest / count)));
        // The ranking looks words up lowered whole, and these lists have
        // capitals beyond ASCII too ("Übersicht", Cyrillic).
        if (std::all_of(word.begin(), word.end(), [](char c) { return std::uint8_t(c) < 0x80; }))
            table.add(word, level);
        else
            table.add(QString::fromUtf8(word.data(), qsizetype(word.size())).toLower().toStdString(), level);
    }
    qCDebug(rankingLog, "word counts for \"%s\": %zu words from %s", language.c_str(), table.size(), path.c_str());
    return table;
}

void WordFrequency::reserve(std::size_t words, std::size_t bytes)
{
    // The two extra bytes per word hold its length and its level.
    m_entries.reserve(m_entries.size() + bytes + words * 2);
    std::size_t slotCount = 1024;
    while (slotCount < (m_count + words) * 2)
        slotCount *= 2;
    if (slotCount > m_slots.size()) {
        // Both sizes are powers of two, so half of the larger one is never less than the current
        // size and no slot is cut off.
        m_slots.resize(slotCount / 2); // grow() doubles it and places the entries anew
        grow();
    }
}

// Gives the slot that holds the key, or the free one where it belongs. The slots must not be
// empty, their number must be a power of two for the mask to work, and some must be free or the
// probing would not end; add() keeps at least half of them free.
std::size_t WordFrequency::findSlot(std::string_view key, std::uint32_t hash) const
{
    // A key the filter does not know is not held: only a free slot will do,
    // and no entry need be read on the way (most of the load's adds).
    const bool mayBeHeld = mayBePresent(m_present, hash);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = m_slots[slot];
        if (entry == 0)
            return slot;
        if (!mayBeHeld)
            continue;
        const auto length = std::uint8_t(m_entries[entry - 1]);
        if (std::string_view(m_entries).substr(entry + 1, length) == key)
            return slot;
    }
}

// Positions depend on the number of slots, so each entry is hashed again, and the filter is
// rebuilt with it. The entries themselves stay where they are, which keeps the stored positions
// valid.
void WordFrequency::grow()
{
    std::vector<std::uint32_t> old = std::move(m_slots);
    m_slots.assign(std::max<std::size_t>(1024, old.size() * 2), 0);
    m_present.assign(m_slots.size() / 8, 0); // eight bits a slot
    for (const std::uint32_t entry : old) {
        if (entry == 0)
            continue;
        const auto length = std::uint8_t(m_entries[entry - 1]);
        const std::string_view key = std::string_view(m_entries).substr(entry + 1, length);
        const std::uint32_t hash = hashOf(key);
        m_slots[findSlot(key, hash)] = entry;
        markPresent(m_present, hash);
    }
}

void WordFrequency::add(std::string_view word, int level)
{
    // Length and level each take one byte in an entry, hence the limits of 255; words outside them
    // are dropped silently.
    if (word.empty() || word.size() > 255 || level <= unknownLevel || level > 255)
        return;
    if ((m_count + 1) * 2 > m_slots.size())
        grow();
    const bool lowered = isLowered(word);
    const std::string copy = lowered ? std::string() : asciiLowered(word);
    const std::string_view key = lowered ? word : std::string_view(copy);
    const std::uint32_t hash = hashOf(key);
    const std::size_t slot = findSlot(key, hash);
    if (m_slots[slot] != 0) {
        // A slot points at the level byte, so a word already held is updated in place and keeps
        // the commoner level.
        char& stored = m_entries[m_slots[slot]];
        stored = char(std::min<int>(std::uint8_t(stored), level));
        return;
    }
    // An entry is its length, its level, then its key. The slot is set between the first two
    // appends, so it holds the level's index: 1 for the very first entry. As a length always comes
    // before it, that index is never 0, which is free to mean an empty slot.
    m_entries += char(key.size());
    m_slots[slot] = std::uint32_t(m_entries.size());
    markPresent(m_present, hash);
    m_entries += char(level);
    m_entries += key;
    ++m_count;
    m_longestWordSize = std::max(m_longestWordSize, key.size());
    m_rarestLevel = std::max(m_rarestLevel, level);
}

bool WordFrequency::isWithinLevel(std::string_view word, int maxLevel) const
{
    const int found = level(word);
    // The unknown level is lower than any stored one, so without the first test a missing word
    // would pass as very common.
    return found != unknownLevel && found <= maxLevel;
}

int WordFrequency::level(std::string_view word) const
{
    // Also covers an empty table, whose longest size is 0: the filter and slots may not exist yet
    // and must not be read.
    if (word.empty() || word.size() > m_longestWordSize)
        return unknownLevel;
    const std::string lowered = isLowered(word) ? std::string() : asciiLowered(word);
    const std::string_view key = lowered.empty() ? word : std::string_view(lowered);
    const std::uint32_t hash = hashOf(key);
    if (!mayBePresent(m_present, hash))
        return unknownLevel;
    const std::uint32_t entry = m_slots[findSlot(key, hash)];
    return entry == 0 ? unknownLevel : std::uint8_t(m_entries[entry]);
}

} // namespace lexidot
