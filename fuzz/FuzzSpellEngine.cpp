// libFuzzer target: the dictionary engine, through the SpellEngine interface
// the window uses, on any UTF-16 text (lone surrogates, NULs, controls,
// every script, long runs). Whatever the engine does inside (cutting,
// splitting into words, ranking), these hold for any engine:
// - no crash, sanitizer report or exception other than CheckAbandoned;
// - the same text gets the same answer (correct or not, and the same
//   suggestions in the same order) when asked again at once, and again
//   after another word has been checked in between: no check leaves state
//   that changes a later answer;
// - every suggestion is a non-empty, well-formed UTF-16 text without a NUL,
//   and no suggestion is listed twice, since each becomes a row of the list;
// - one check (isCorrect, then suggestions) takes at most 50 ms of
//   processor time.
// Suggestions are asked for correct words too: the interface allows it.
#include "engine/aspell/AspellEngine.h"
#include "fuzz/CpuTimeLimit.h"
#include "fuzz/FuzzText.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>

using lexidot::fuzz::fail;

namespace {

const std::uint8_t* g_data = nullptr;
std::size_t g_size = 0;

void require(bool holds, const char* message)
{
    if (!holds)
        fail(message, g_data, g_size);
}

struct Answer
{
    bool correct = false;
    bool abandoned = false;
    std::vector<std::u16string> suggestions;

    bool operator==(const Answer&) const = default;
};

// A home of its own, so that no personal word list of the user's changes the answers.
std::string emptyHome()
{
    static char path[] = "/tmp/lexidot-fuzz-home-XXXXXX";
    if (!mkdtemp(path))
        throw std::runtime_error("cannot make a home folder for the dictionary");
    std::atexit([] { QDir(QString::fromLocal8Bit(path)).removeRecursively(); });
    return path;
}

lexidot::SpellEngine& engine()
{
    static const std::unique_ptr<lexidot::SpellEngine> instance =
        std::make_unique<lexidot::AspellEngine>("en_US", emptyHome());
    return *instance;
}

Answer ask(const std::u16string& text)
{
    Answer answer;
    lexidot::fuzz::runWithinCpuTimeLimit("one check", g_data, g_size, [&text, &answer] {
        answer = {};
        try {
            answer.correct = engine().isCorrect(text);
            answer.suggestions = engine().suggestions(text);
        } catch (const lexidot::CheckAbandoned&) {
            answer.abandoned = true;
        }
    });
    return answer;
}

void checkSuggestions(const std::vector<std::u16string>& suggestions)
{
    std::set<std::u16string> seen;
    for (const std::u16string& suggestion : suggestions) {
        const QString row = QString(reinterpret_cast<const QChar*>(suggestion.data()), qsizetype(suggestion.size()));
        require(!row.isEmpty(), "an empty suggestion");
        require(row.isValidUtf16(), "a suggestion that is no well-formed UTF-16");
        require(!row.contains(QChar(0)), "a suggestion with a NUL");
        require(seen.insert(suggestion).second, "a suggestion listed twice");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lexidot::fuzz::reportSlowestInputAtExit();
    // The first suggestion search loads more of the dictionary; not the input's time.
    engine().suggestions(u"recieve");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_data = data;
    g_size = size;
    const std::u16string text = lexidot::fuzz::fuzzText(data, size).toStdU16String();
    const Answer first = ask(text);
    checkSuggestions(first.suggestions);
    require(ask(text) == first, "a different answer when asked again");
    ask(u"teh");
    require(ask(text) == first, "a different answer after another word was checked");
    return 0;
}
