// Runs the word engine with its COM layer against fake-word-server.exe, a
// local server in a process of its own, registered as an installer registers
// one: so every call crosses to the other process through the marshalling that
// COM builds from the server's registered type library, as calls to the real
// word processor do. Checks the calls and their arguments in the server's own
// log, the answers from its word list, a failing call made by its switch, and
// that without the registration the connect fails.
// Usage: lexidot-word-local-server-test.exe path\to\fake-word-server.exe

#include "engine/SpellEngine.h"
#include "engine/word/WordEngine.h"
#include "engine/word/win/ComAutomation.h"

#include <windows.h>

#include "Expect.h"
#include "fakes/FakeAutomationQuestion.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace lexidot::word;

namespace {

std::wstring g_server;
std::wstring g_log;

// Runs the server with @p switches and answers its exit code.
DWORD runServer(const std::wstring& switches)
{
    std::wstring command = L"\"" + g_server + L"\" " + switches;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return GetLastError();
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The server's log since the last call, line by line; the log starts afresh.
std::vector<std::string> takeLog()
{
    std::vector<std::string> lines;
    {
        std::ifstream file{std::filesystem::path(g_log)};
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
    }
    DeleteFileW(g_log.c_str());
    return lines;
}

bool linesAre(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    if (lines == expected)
        return true;
    for (const auto& line : lines)
        std::printf("  log: %s\n", line.c_str());
    return false;
}

const std::string kOmittedNine = "omitted omitted omitted omitted omitted omitted omitted omitted omitted";

std::vector<std::string> checkLines(const std::string& word)
{
    return {"CheckSpelling \"" + word + "\" omitted false true " + kOmittedNine};
}
std::string suggestLine(const std::string& word)
{
    return "GetSpellingSuggestions \"" + word + "\" omitted false omitted 0 " + kOmittedNine;
}

void checkSession()
{
    expect(runServer(L"/RegServer") == 0, "the server registers");
    auto question = std::make_shared<FakeAutomationQuestion>();
    std::unique_ptr<lexidot::SpellEngine> engine;
    try {
        engine = connectWordEngine(std::make_shared<win::ComAutomation>(), question);
    } catch (const lexidot::EngineConnectError&) {
        expect(false, "the engine connects to the local server");
        return;
    }
    expect(linesAre(takeLog(),
                    {"create Application object", "query _Application", "put WindowState 2", "put Visible false",
                     "get Documents", "Documents.Add omitted omitted omitted omitted", "release Documents"}),
           "connect: created, queried, minimized, hidden, one document added, the collection released");

    expect(engine->isCorrect(u"cat"), "a word of the server's list is correct");
    expect(linesAre(takeLog(), checkLines("cat")), "CheckSpelling: the word and its twelve values in order");

    expect(!engine->isCorrect(u"teh "), "a word with a trailing space is not correct");
    expect(linesAre(takeLog(), checkLines("teh ")), "a word with a space is passed whole");
    const auto names = engine->suggestions(u"teh");
    expect(names == std::vector<std::u16string>{u"the", u"tea", u"ten", u"then", u"they"},
           "the suggestions: the list's words within two edits, closest first");
    std::vector<std::string> expected{suggestLine("teh"), "Count"};
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        expected.insert(expected.end(), {"Item " + n, "Name " + n, "release SpellingSuggestion " + n});
    }
    expected.push_back("release SpellingSuggestions");
    expect(linesAre(takeLog(), expected), "GetSpellingSuggestions: its thirteen values, then each suggestion in turn");

    engine.reset();
    expect(linesAre(takeLog(), {"release Document", "Quit omitted omitted omitted", "release Application"}),
           "release: the document, then Quit, then the application");
    expect(question->asked.empty(), "no call failed");
}

void checkFailingCall()
{
    expect(runServer(L"/RegServer /Fail:CheckSpelling") == 0, "the server registers with a failing call");
    auto question = std::make_shared<FakeAutomationQuestion>();
    try {
        auto engine = connectWordEngine(std::make_shared<win::ComAutomation>(), question);
        takeLog();
        expect(!engine->isCorrect(u"cat"), "a failed CheckSpelling answered No counts as not correct");
    } catch (const lexidot::EngineConnectError&) {
        expect(false, "the engine connects to the local server");
        return;
    }
    const std::string report = question->asked.empty() ? "" : question->asked[0].text;
    expect(question->asked.size() == 1 && question->asked[0].caption == "HRCHECK: "
               && report.find(") Error: 800A1066 (-2146824090) @ ") != std::string::npos,
           "the failure is reported with the server's status");
    takeLog();
}

void checkUnregistered()
{
    expect(runServer(L"/UnregServer") == 0, "the server unregisters");
    expect(runServer(L"/UnregServer") == 0, "unregistering twice is no error");
    bool failed = false;
    try {
        connectWordEngine(std::make_shared<win::ComAutomation>(), std::make_shared<FakeAutomationQuestion>());
    } catch (const lexidot::EngineConnectError& error) {
        failed = std::string(error.what()) == "Cannot locate MS Word";
    }
    expect(failed, "without the registration the connect fails");
    expect(runServer(L"/Bogus") == 2, "an unknown switch is refused");
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 2) {
        std::printf("usage: lexidot-word-local-server-test.exe path\\to\\fake-word-server.exe\n");
        return 2;
    }
    g_server = arguments[1];
    LocalFree(arguments);
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    g_log = std::wstring(folder) + L"lexidot-fake-word.log";
    DeleteFileW(g_log.c_str());
    // COM starts the server from this process under Wine, so it sees this variable.
    SetEnvironmentVariableW(L"LEXIDOT_FAKE_WORD_LOG", g_log.c_str());

    checkSession();
    checkFailingCall();
    checkUnregistered();
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
