#include "engine/ranking/SoundKeyIndex.h"

#include "engine/ranking/SoundsLike.h"

#include <algorithm>
#include <tuple>

namespace lexidot {

namespace {

// FNV-1a over the key's letters: the same on every run, so that a word's
// candidates come in the same order every time.
std::uint32_t hashOf(const QString& key)
{
    std::uint32_t hash = 2166136261u;
    for (const QChar c : key)
        hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
}

} // namespace

SoundKeyIndex::SoundKeyIndex(const WordFrequency& words, int maxLevel)
{
    words.forEachWord([&](std::string_view word, int level) {
        if (level > maxLevel || word.empty() || word.size() > 255)
            return;
        const QString key = soundsLikeKey(QString::fromUtf8(word.data(), qsizetype(word.size())));
        if (key.isEmpty())
            return;
        m_entries.push_back(
            {hashOf(key), std::uint32_t(m_text.size()), std::uint8_t(word.size()), std::uint8_t(level)});
        m_text.append(word);
    });
    // Ties keep no particular order out of the table, so the word itself breaks them.
    std::sort(m_entries.begin(), m_entries.end(), [this](const Entry& a, const Entry& b) {
        const std::string_view wordA = std::string_view(m_text).substr(a.textStart, a.size);
        const std::string_view wordB = std::string_view(m_text).substr(b.textStart, b.size);
        return std::tie(a.keyHash, a.level, wordA) < std::tie(b.keyHash, b.level, wordB);
    });
    m_entries.shrink_to_fit();
    m_text.shrink_to_fit();
}

std::vector<std::string> SoundKeyIndex::wordsWithKey(const QString& key, std::size_t limit) const
{
    std::vector<std::string> found;
    const std::uint32_t hash = hashOf(key);
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), hash,
                               [](const Entry& entry, std::uint32_t value) { return entry.keyHash < value; });
    for (; at != m_entries.end() && at->keyHash == hash && found.size() < limit; ++at) {
        std::string word = m_text.substr(at->textStart, at->size);
        // Another key with the same hash is left out.
        if (soundsLikeKey(QString::fromStdString(word)) == key)
            found.push_back(std::move(word));
    }
    return found;
}

} // namespace lexidot
