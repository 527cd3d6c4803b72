/*
 * Splits a word at its ending and spells that ending out: "they're" gives "they", "'re" and "they
 * are".
 */
#include "engine/notes/Contraction.h"

#include <array>
#include <utility>

namespace lexidot {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> endings = {{
    {"n't", "not"},
    {"'re", "are"},
    {"'ve", "have"},
    {"'ll", "will"},
    {"'d", "would"},
    {"'m", "am"},
    {"'s", "is"},
}};

} // namespace

std::optional<Contraction> splitContraction(std::string_view word)
{
    for (const auto& [ending, fullWord] : endings) {
        if (word.size() <= ending.size() || !word.ends_with(ending))
            continue;
        const std::string_view base = word.substr(0, word.size() - ending.size());
        // A second apostrophe means more than one ending: "shouldn't've" would leave "shouldn't"
        // as its base, so it is not split at all.
        if (base.find('\'') != std::string_view::npos)
            return std::nullopt;
        return Contraction{std::string(base), std::string(ending), std::string(base) + " " + std::string(fullWord)};
    }
    return std::nullopt;
}

} // namespace lexidot
