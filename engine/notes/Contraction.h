#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexidot {

// A word joined with a shortened one after an apostrophe: "they're" is
// "they" and "'re", which stands for "are".
struct Contraction
{
    std::string base;     // "they"
    std::string ending;   // "'re", "n't", "'s"
    std::string expanded; // "they are"
};

/// @p word (lower case, with a straight apostrophe) read as a contraction
/// by English's endings ('re 've 'll 'd 'm 's n't), or nothing. "'s" is
/// read as "is" here; whether it is a possessive instead is the caller's to tell.
std::optional<Contraction> splitContraction(std::string_view word);

} // namespace lexidot
