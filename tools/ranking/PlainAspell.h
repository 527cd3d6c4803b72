#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

struct AspellSpeller;

// GNU Aspell as it is, without our ranking: what the figures compare against.
class PlainAspell
{
public:
    /// Throws std::runtime_error when the dictionary cannot be loaded.
    PlainAspell(const std::string& language, const std::string& homeDir, const char* suggestionMode = "normal");
    ~PlainAspell();

    bool isCorrect(const QString& word) const;
    std::vector<QString> suggestions(const QString& word) const;

private:
    AspellSpeller* m_speller;
};
