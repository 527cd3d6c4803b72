#pragma once

#include "engine/SpellEngine.h"
#include "engine/SuggestionRanker.h"

#include <memory>
#include <string>

struct AspellSpeller;

namespace lexidot {

// The GNU Aspell dictionary engine. The text it is given is cut at the first
// NUL and trimmed of surrounding blanks before the dictionary sees it; a text
// that is then empty is correct with no suggestions, and one longer than
// maxWordLength or with a lone UTF-16 surrogate is not correct and has no
// suggestions.
class AspellEngine : public SpellEngine
{
public:
    // No real word is this long (the longest in en_US has 24 letters).
    // Aspell's suggestion search grows with the square of the length, to
    // about 45 ms at 320 characters, and finds nothing useful past this.
    static constexpr int maxWordLength = 100;

    /// Where the word frequency lists that rank the suggestions are read from.
    static constexpr const char* defaultRankingDataDir = "/usr/share/dict/scowl";

    /// Loads the dictionary for @p language ("en_US"). @p homeDir is where
    /// Aspell finds the user's personal word list; empty means the user's
    /// own, as every Aspell program uses it. The word frequency lists in
    /// @p rankingDataDir are optional. Throws EngineConnectError when the
    /// dictionary cannot be loaded.
    explicit AspellEngine(const std::string& language, const std::string& homeDir = {},
                          const std::string& rankingDataDir = defaultRankingDataDir);
    ~AspellEngine() override;

    bool isCorrect(const std::u16string& word) override;
    std::vector<std::u16string> suggestions(const std::u16string& word) override;

private:
    struct SpellerDeleter
    {
        void operator()(AspellSpeller* speller) const;
    };
    std::unique_ptr<AspellSpeller, SpellerDeleter> m_speller;
    // Apart from the speller, so that a new speller keeps it.
    SuggestionRanker m_ranker;
};

/// Connects the Aspell engine for @p language, or for the language of the
/// user's locale when it is empty (en_US when that has no dictionary).
/// Throws EngineConnectError when no dictionary can be loaded.
std::unique_ptr<SpellEngine> connectAspellEngine(const std::string& language = {});

} // namespace lexidot
