#include "engine/NearWordIndex.h"

#include <algorithm>
#include <array>
#include <bit>

namespace lexidot {

namespace {

constexpr std::size_t maxSlips = 2;
constexpr std::size_t firstByteValues = 256;

// The optimal-string-alignment distance of @p a and @p b, row by row, given
// up as soon as a whole row is past two. Both are at most
// NearWordIndex::maxWordSize + maxSlips bytes.
bool withinTwoSlipsShort(std::string_view a, std::string_view b)
{
    constexpr std::size_t columns = NearWordIndex::maxWordSize + maxSlips + 1;
    std::array<std::size_t, columns> beforePrevious {}, previous {}, current {};
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        std::size_t rowBest = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, beforePrevious[j - 2] + 1);
            current[j] = best;
            rowBest = std::min(rowBest, best);
        }
        if (rowBest > maxSlips)
            return false;
        beforePrevious = previous;
        previous = current;
    }
    return previous[b.size()] <= maxSlips;
}

// The letters of @p word as a set: a bit for each of a to z, one for the
// apostrophe and one for any other byte.
std::uint32_t lettersOf(std::string_view word)
{
    std::uint32_t letters = 0;
    for (const char c : word)
        letters |= c >= 'a' && c <= 'z' ? 1u << (c - 'a') : c == '\'' ? 1u << 26 : 1u << 27;
    return letters;
}

// A slip brings in one letter at most and takes away one at most, so words
// with more than two letters the other lacks are too far apart to compare.
bool lettersCloseEnough(std::uint32_t a, std::uint32_t b)
{
    return std::popcount(a & ~b) <= int(maxSlips) && std::popcount(b & ~a) <= int(maxSlips);
}

} // namespace

NearWordIndex::NearWordIndex(const WordFrequency& words, int maxLevel)
{
    auto kept = [maxLevel](std::string_view word, int level) {
        return level <= maxLevel && !word.empty() && word.size() <= maxWordSize;
    };
    // Counted first, then placed: one pass to size the buckets, one to fill them.
    std::vector<std::uint32_t> counts(firstByteValues * (maxWordSize + 1), 0);
    words.forEachWord([&](std::string_view word, int level) {
        if (kept(word, level))
            ++counts[bucketOf(std::uint8_t(word[0]), word.size())];
    });
    m_bucketStarts.assign(counts.size() + 1, 0);
    m_bucketTextStarts.assign(counts.size() + 1, 0);
    for (std::size_t bucket = 0; bucket < counts.size(); ++bucket) {
        m_bucketStarts[bucket + 1] = m_bucketStarts[bucket] + counts[bucket];
        m_bucketTextStarts[bucket + 1] = m_bucketTextStarts[bucket] + counts[bucket] * std::uint32_t(bucket % (maxWordSize + 1));
    }
    m_text.resize(m_bucketTextStarts.back());
    m_letters.resize(m_bucketStarts.back());
    std::vector<std::uint32_t> filled(m_bucketStarts.begin(), m_bucketStarts.end() - 1);
    words.forEachWord([&](std::string_view word, int level) {
        if (!kept(word, level))
            return;
        const std::size_t bucket = bucketOf(std::uint8_t(word[0]), word.size());
        const std::uint32_t index = filled[bucket]++;
        m_letters[index] = lettersOf(word);
        const std::size_t at = m_bucketTextStarts[bucket] + (index - m_bucketStarts[bucket]) * word.size();
        std::copy(word.begin(), word.end(), m_text.begin() + std::ptrdiff_t(at));
    });
}

void NearWordIndex::appendBucket(std::uint8_t first, std::size_t size, std::string_view typed,
                                 std::uint32_t typedLetters, std::vector<std::string>& found) const
{
    const std::size_t bucket = bucketOf(first, size);
    for (std::uint32_t index = m_bucketStarts[bucket]; index < m_bucketStarts[bucket + 1]; ++index) {
        if (!lettersCloseEnough(typedLetters, m_letters[index]))
            continue;
        const std::size_t at = m_bucketTextStarts[bucket] + (index - m_bucketStarts[bucket]) * size;
        const std::string_view word = std::string_view(m_text).substr(at, size);
        if (withinTwoSlipsShort(typed, word))
            found.emplace_back(word);
    }
}

std::vector<std::string> NearWordIndex::wordsNear(std::string_view typed) const
{
    std::vector<std::string> found;
    if (empty() || typed.empty() || typed.size() > maxWordSize + maxSlips)
        return found;
    const std::size_t shortest = typed.size() > maxSlips ? typed.size() - maxSlips : 1;
    const std::size_t longest = std::min(maxWordSize, typed.size() + maxSlips);
    const std::uint32_t typedLetters = lettersOf(typed);
    // The second letter too: the first may be one typed too many, or swapped with the second.
    for (std::size_t firstAt = 0; firstAt < std::min<std::size_t>(2, typed.size()); ++firstAt) {
        if (firstAt == 1 && typed[1] == typed[0])
            break;
        for (std::size_t size = shortest; size <= longest; ++size)
            appendBucket(std::uint8_t(typed[firstAt]), size, typed, typedLetters, found);
    }
    return found;
}

} // namespace lexidot
