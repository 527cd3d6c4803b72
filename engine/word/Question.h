#pragma once

#include <string>

namespace lexidot::word {

enum class Answer { Yes, No, Cancel };

/// Asks the user how to go on after a failure.
class Question
{
public:
    virtual ~Question() = default;

    /// Shows @p text under @p caption (both UTF-8) with the buttons Yes, No and Cancel and returns the answer.
    virtual Answer ask(const std::string& caption, const std::string& text) = 0;
};

} // namespace lexidot::word
