#pragma once

#include <string>

namespace lexidot {

// A word's first sense as a dictionary gives it: its part of speech
// ("noun", "verb", "pronoun", "contraction") and a short definition, UTF-8.
struct Sense
{
    std::string partOfSpeech;
    std::string definition;

    bool operator==(const Sense&) const = default;
};

} // namespace lexidot
