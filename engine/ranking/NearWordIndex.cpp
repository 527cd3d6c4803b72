#include "engine/ranking/NearWordIndex.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lexidot {

namespace {

// From this many bytes on, words three slips away are looked for too.
constexpr std::size_t threeSlipsFromSize = 9;
constexpr std::size_t firstByteValues = 256;
// The cells of a row of withinSlips' table, enough for the longest words it compares.
constexpr std::size_t alignmentColumns = NearWordIndex::maxWordSize + NearWordIndex::maxSlips + 2;

// Whether the optimal-string-alignment distance of @p a and @p b is at most
// @p slips. Only the cells within @p slips of the diagonal can be that
// close, so only those are worked out, row by row, and the search is given
// up as soon as no cell of a row can still end within the limit: what is
// left of the two words costs at least the difference of their lengths.
// Both are at most NearWordIndex::maxWordSize + NearWordIndex::maxSlips bytes.
bool withinSlips(std::string_view a, std::string_view b, std::size_t slips)
{
    const auto far = std::uint8_t(slips + 1); // any distance past the limit
    std::array<std::array<std::uint8_t, alignmentColumns>, 3> rows{};
    std::uint8_t* older = rows[0].data();
    std::uint8_t* previous = rows[1].data();
    std::uint8_t* current = rows[2].data();
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = std::uint8_t(std::min<std::size_t>(j, far));
        older[j] = far;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t first = i > slips ? i - slips : 1;
        const std::size_t last = std::min(b.size(), i + slips);
        current[first - 1] = first == 1 ? std::uint8_t(std::min<std::size_t>(i, far)) : far;
        const auto leftOfA = std::ptrdiff_t(a.size() - i);
        auto atLeast = [&](std::size_t j) {
            return current[j] + std::size_t(std::abs(leftOfA - std::ptrdiff_t(b.size() - j)));
        };
        std::size_t rowBest = atLeast(first - 1);
        for (std::size_t j = first; j <= last; ++j) {
            int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + int(a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, older[j - 2] + 1);
            current[j] = std::uint8_t(std::min<int>(best, far));
            rowBest = std::min(rowBest, atLeast(j));
        }
        if (last < b.size())
            current[last + 1] = far;
        if (rowBest > slips)
            return false;
        std::swap(older, previous);
        std::swap(previous, current);
    }
    return previous[b.size()] <= slips;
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

// Whether @p bits has at most @p most bits set. Counted by clearing the
// lowest a few times: std::popcount is a library call on the x86-64 baseline,
// and this runs for every word of a bucket.
bool hasAtMostBits(std::uint32_t bits, std::size_t most)
{
    for (std::size_t cleared = 0; cleared < most && bits != 0; ++cleared)
        bits &= bits - 1;
    return bits == 0;
}

// A slip brings in one letter at most and takes away one at most, so words
// of which one has more letters the other lacks than @p slips are too far
// apart to compare. A word @p wordLongerBy bytes longer than the typed one
// takes that many slips that put letters in, none of which takes a typed
// letter away (and the other way round for a shorter word).
bool lettersCloseEnough(std::uint32_t typed, std::uint32_t word, std::size_t slips, std::ptrdiff_t wordLongerBy)
{
    const auto lengthSlips = std::size_t(std::abs(wordLongerBy));
    if (lengthSlips > slips)
        return false;
    const std::size_t left = slips - lengthSlips;
    return hasAtMostBits(typed & ~word, wordLongerBy > 0 ? left : slips)
           && hasAtMostBits(word & ~typed, wordLongerBy < 0 ? left : slips);
}

// Whether @p part is @p whole with letters left out, keeping their order.
bool isSubsequence(std::string_view part, std::string_view whole)
{
    std::size_t at = 0;
    for (const char c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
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
        m_bucketTextStarts[bucket + 1] =
            m_bucketTextStarts[bucket] + counts[bucket] * std::uint32_t(bucket % (maxWordSize + 1));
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

template <typename Visit>
void NearWordIndex::forEachInBucket(std::uint8_t first, std::size_t size, Visit visit) const
{
    const std::size_t bucket = bucketOf(first, size);
    for (std::uint32_t index = m_bucketStarts[bucket]; index < m_bucketStarts[bucket + 1]; ++index) {
        const std::size_t at = m_bucketTextStarts[bucket] + (index - m_bucketStarts[bucket]) * size;
        visit(std::string_view(m_text).substr(at, size), m_letters[index]);
    }
}

void NearWordIndex::appendBucket(std::uint8_t first, std::size_t size, std::string_view typed,
                                 std::uint32_t typedLetters, std::size_t slips, std::vector<std::string>& found) const
{
    forEachInBucket(first, size, [&](std::string_view word, std::uint32_t letters) {
        const auto longerBy = std::ptrdiff_t(size) - std::ptrdiff_t(typed.size());
        if (lettersCloseEnough(typedLetters, letters, slips, longerBy) && withinSlips(typed, word, slips))
            found.emplace_back(word);
    });
}

std::size_t NearWordIndex::usualSlips(std::size_t typedSize)
{
    return typedSize >= threeSlipsFromSize ? 3 : 2;
}

std::vector<std::string> NearWordIndex::wordsNear(std::string_view typed) const
{
    return wordsNear(typed, usualSlips(typed.size()));
}

std::vector<std::string> NearWordIndex::wordsNear(std::string_view typed, std::size_t slips) const
{
    std::vector<std::string> found;
    slips = std::min(slips, maxSlips);
    if (empty() || typed.empty() || typed.size() > maxWordSize + slips)
        return found;
    const std::size_t shortest = typed.size() > slips ? typed.size() - slips : 1;
    const std::size_t longest = std::min(maxWordSize, typed.size() + slips);
    const std::uint32_t typedLetters = lettersOf(typed);
    // The second letter too: the first may be one typed too many, or swapped with the second.
    for (std::size_t firstAt = 0; firstAt < std::min<std::size_t>(2, typed.size()); ++firstAt) {
        if (firstAt == 1 && typed[1] == typed[0])
            break;
        for (std::size_t size = shortest; size <= longest; ++size)
            appendBucket(std::uint8_t(typed[firstAt]), size, typed, typedLetters, slips, found);
    }
    return found;
}

std::vector<std::string> NearWordIndex::wordsWithLettersLeftOut(std::string_view typed, std::size_t maxLeftOut,
                                                                std::size_t limit) const
{
    std::vector<std::string> found;
    if (empty() || typed.size() < 2 || typed.size() >= maxWordSize)
        return found;
    const std::uint32_t typedLetters = lettersOf(typed);
    const std::size_t longest = std::min(maxWordSize, typed.size() + maxLeftOut);
    for (std::size_t size = typed.size() + 2; size <= longest && found.size() < limit; ++size) {
        forEachInBucket(std::uint8_t(typed[0]), size, [&](std::string_view word, std::uint32_t letters) {
            if (found.size() < limit && (typedLetters & ~letters) == 0 && word.back() == typed.back()
                && isSubsequence(typed, word))
                found.emplace_back(word);
        });
    }
    return found;
}

} // namespace lexidot
