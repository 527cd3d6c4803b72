#pragma once

#include "engine/word/Question.h"

#include <deque>
#include <string>
#include <vector>

// Answers the word engine's questions from a script and records each one asked.
class FakeAutomationQuestion : public lexidot::word::Question
{
public:
    struct Asked
    {
        std::string caption;
        std::string text;
    };

    // Answers given in turn; once they run out, every question gets @p fallback.
    std::deque<lexidot::word::Answer> answers;
    lexidot::word::Answer fallback = lexidot::word::Answer::No;
    std::vector<Asked> asked;

    lexidot::word::Answer ask(const std::string& caption, const std::string& text) override
    {
        asked.push_back({caption, text});
        if (answers.empty())
            return fallback;
        const lexidot::word::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> captions() const
    {
        std::vector<std::string> result;
        for (const auto& question : asked)
            result.push_back(question.caption);
        return result;
    }
};
