#pragma once

#include "engine/SpellEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A spelling engine for tests: answers from a table and records every word
// it was asked about, in order, through a log that outlives the engine.
struct FakeEngineLog
{
    std::vector<std::u16string> checked;   // words passed to isCorrect
    std::vector<std::u16string> suggested; // words passed to suggestions
    int created = 0;
    int destroyed = 0;
    // Run as the engine is asked about a word or for its suggestions (before
    // it answers; may throw) and as it is destroyed, so that tests can look at
    // the window then.
    std::function<void(const std::u16string&)> onCheck;
    std::function<void(const std::u16string&)> onSuggest;
    std::function<void()> onDestroy;
};

class FakeSpellEngine : public lexidot::SpellEngine
{
public:
    // Words in @p correct are correct; @p suggestionsByWord answers the rest,
    // and a word in neither has no suggestions.
    FakeSpellEngine(std::shared_ptr<FakeEngineLog> log, std::vector<std::u16string> correct = {},
                    std::map<std::u16string, std::vector<std::u16string>> suggestionsByWord = {})
        : m_log(std::move(log)), m_correct(std::move(correct)), m_suggestions(std::move(suggestionsByWord))
    {
        ++m_log->created;
    }
    ~FakeSpellEngine() override
    {
        ++m_log->destroyed;
        if (m_log->onDestroy)
            m_log->onDestroy();
    }

    bool isCorrect(const std::u16string& word) override
    {
        m_log->checked.push_back(word);
        if (m_log->onCheck)
            m_log->onCheck(word);
        for (const auto& w : m_correct)
            if (w == word)
                return true;
        return false;
    }

    std::vector<std::u16string> suggestions(const std::u16string& word) override
    {
        m_log->suggested.push_back(word);
        if (m_log->onSuggest)
            m_log->onSuggest(word);
        auto it = m_suggestions.find(word);
        return it == m_suggestions.end() ? std::vector<std::u16string>{} : it->second;
    }

private:
    std::shared_ptr<FakeEngineLog> m_log;
    std::vector<std::u16string> m_correct;
    std::map<std::u16string, std::vector<std::u16string>> m_suggestions;
};
