#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexidot {

// The sounds of the words of a pronouncing dictionary (SpokenSounds.h), kept
// as one sorted text of a few megabytes, so that the ranking can tell how
// each candidate is said.
class PronouncingLexicon
{
public:
    PronouncingLexicon() = default;
    /// The lexicon in the text of Festival's CMU lexicon (Debian's
    /// festlex-cmu), lines such as ("their" nil (((dh eh r) 1))); empty
    /// when it cannot be read.
    static PronouncingLexicon load(const std::string& path);
    /// The same from the lexicon's @p text.
    static PronouncingLexicon parse(std::string_view text);

    /// Each way the lexicon says @p lowered, or none when it lacks the word.
    std::vector<std::string_view> soundsOf(std::string_view lowered) const;

    /// The words said at most @p maxApart (soundsDistance) from @p sounds with
    /// the same consonants, the nearest first, at most @p limit of those that
    /// @p wanted takes: a writer who spells by ear hears the consonants surer
    /// than the vowels. None for no sounds.
    std::vector<std::string_view> wordsSaidLike(std::string_view sounds, double maxApart, std::size_t limit,
                                                const std::function<bool(std::string_view)>& wanted) const;

    std::size_t size() const { return m_starts.size(); }

private:
    std::string_view entry(std::size_t i) const;
    void indexConsonants();

    std::string m_text;                  // "word sounds" entries one after the other, by word
    std::vector<std::uint32_t> m_starts; // each entry's first byte; an entry ends where the next starts
    // Each entry by a hash of its sounds' consonants, then by entry.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_byConsonants;
};

} // namespace lexidot
