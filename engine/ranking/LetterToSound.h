#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexidot {

// How a reader of English would say a text, by the letter-to-sound rules
// that Festival learnt from its CMU lexicon (festlex-cmu's
// cmu_lts_rules.scm): for each letter a decision tree that picks its sounds
// by the three letters either side. They say nine in ten of the lexicon's
// sounds as it does, where hand-written spelling rules miss far more.
class LetterToSound
{
public:
    LetterToSound() = default;
    /// The rules in the file at @p path; none when it cannot be read.
    static LetterToSound load(const std::string& path);
    /// The same from the rules' @p text, "(set! cmu_lts_rules '((a TREE) (b TREE) ...))"; none when it is
    /// not rules of that form.
    static LetterToSound parse(std::string_view text);

    /// The sounds of @p lowered as SpokenSounds.h writes them; letters other
    /// than a to z are left out. Empty without rules.
    std::string soundsOf(std::string_view lowered) const;

    bool empty() const { return m_nodes.empty(); }

private:
    class Parser;

    // A question, "is the letter at offset this one?", whose yes is the next
    // node and no the node at no; or, with no negative, the sounds to say.
    struct Node
    {
        std::int32_t no = -1;
        std::uint32_t soundsStart = 0;
        std::int8_t offset = 0;
        char letter = 0;
        std::uint8_t soundsLength = 0;
    };

    std::vector<Node> m_nodes;
    std::array<std::int32_t, 26> m_roots{};
    std::string m_sounds; // the leaves' sounds, one after the other
};

} // namespace lexidot
