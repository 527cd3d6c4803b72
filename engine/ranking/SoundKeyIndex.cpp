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

// The words found for a key, to keep those spelt most like the typed word:
// a short key is shared by hundreds of words, and the commonest of them are
// seldom the one meant ("fairoh" shares "fair"'s key, and pharaoh's).
class Closest
{
public:
    explicit Closest(const QString& typed) : m_typed(typed) {}

    void add(int level, std::string_view word)
    {
        const QString text = QString::fromUtf8(word.data(), qsizetype(word.size()));
        m_found.push_back({plainEditDistance(m_typed, text), level, word});
    }

    /// The @p limit closest in letters, the commonest first among equals.
    std::vector<std::string> take(std::size_t limit)
    {
        const std::size_t kept = std::min(limit, m_found.size());
        std::partial_sort(m_found.begin(), m_found.begin() + std::ptrdiff_t(kept), m_found.end());
        std::vector<std::string> words;
        for (std::size_t i = 0; i < kept; ++i)
            words.emplace_back(std::get<2>(m_found[i]));
        return words;
    }

private:
    const QString& m_typed;
    std::vector<std::tuple<int, int, std::string_view>> m_found; // letters apart, level, word
};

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
        for (const QChar code : key)
            if (!m_codes.contains(code))
                m_codes += code;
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

template <typename Visit>
void SoundKeyIndex::forEachWithKey(const QString& key, Visit visit) const
{
    const std::uint32_t hash = hashOf(key);
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), hash,
                               [](const Entry& entry, std::uint32_t value) { return entry.keyHash < value; });
    for (; at != m_entries.end() && at->keyHash == hash; ++at) {
        const std::string_view word = std::string_view(m_text).substr(at->textStart, at->size);
        // Another key with the same hash is left out.
        if (soundsLikeKey(QString::fromUtf8(word.data(), qsizetype(word.size()))) == key && !visit(*at, word))
            return;
    }
}

std::vector<std::string> SoundKeyIndex::wordsWithKey(const QString& key, const QString& typed, std::size_t limit) const
{
    Closest closest(typed);
    forEachWithKey(key, [&](const Entry& entry, std::string_view word) {
        closest.add(entry.level, word);
        return true;
    });
    return closest.take(limit);
}

std::vector<std::string> SoundKeyIndex::wordsWithKeyNear(const QString& key, const QString& typed,
                                                         std::size_t limit) const
{
    // Every key one code away: a few hundred lookups for a key of a long word.
    std::vector<QString> near;
    for (qsizetype i = 0; i <= key.size(); ++i) {
        if (i < key.size())
            near.push_back(QString(key).remove(i, 1));
        for (const QChar code : m_codes) {
            near.push_back(QString(key).insert(i, code));
            if (i < key.size() && key[i] != code)
                near.push_back(QString(key).replace(i, 1, code));
        }
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    Closest closest(typed);
    for (const QString& other : near)
        if (!other.isEmpty())
            forEachWithKey(other, [&](const Entry& entry, std::string_view word) {
                closest.add(entry.level, word);
                return true;
            });
    return closest.take(limit);
}

} // namespace lexidot
