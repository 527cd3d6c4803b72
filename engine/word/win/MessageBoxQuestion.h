#pragma once

#include "engine/word/Question.h"

namespace lexidot::word::win {

/// Asks in a task-modal message box with no owner, Yes, No and Cancel and the question-mark icon.
class MessageBoxQuestion : public Question
{
public:
    Answer ask(const std::string& caption, const std::string& text) override;
};

} // namespace lexidot::word::win
