#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// An in-process stand-in for the word processor's automation server, for the
// Windows layer test. Its type information is built in memory, in a function-
// table order of its own (with members the engine never calls in between), so
// the engine can only reach it by reading that information; it is saved to a
// temporary file and loaded back, so that it reads as a server's library does
// (dual dispatch interfaces, a document class, an alias). Its IDispatch
// refuses calls by name. Registered for the word processor's class identity
// in this process only.
namespace fakeserver {

struct Options
{
    int checkSpellingValues = 12; // by-reference values after the word that CheckSpelling declares
    std::function<bool(const std::wstring& word)> isCorrect = [](const std::wstring& word) { return word == L"hello"; };
    std::function<std::vector<std::wstring>(const std::wstring& word)> suggestionsFor = [](const std::wstring& word) {
        return word == L"helo" ? std::vector<std::wstring>{L"hello", L"help", L"h\u00e9lo"}
                               : std::vector<std::wstring>{};
    };
    std::wstring failingWord = L"fail"; // CheckSpelling fails for this word
    std::wstring failingCall;           // this call, named as in Record::calls without its numbers, always fails
    // Told each call with its arguments as one line, e.g. L"put WindowState 2" or
    // L"Quit omitted omitted omitted"; and when the last object handed out has been released.
    std::function<void(const std::wstring& line)> onCall;
    std::function<void()> onLastRelease;
};

struct Record
{
    std::vector<std::wstring> calls; // e.g. L"put WindowState 2", L"Documents.Add", L"release Document"
    std::vector<VARIANT> lastValues; // the by-reference values of the last call that had any
    std::wstring lastWord;
    int liveObjects = 0;
    int lateBoundCalls = 0;
};

Record& record();

/// The status that a failing call answers with; the system has no message text for it.
inline constexpr HRESULT kServerError = static_cast<HRESULT>(0x800A1066);

/// The identity of the fake's type library, version 1.0.
extern const GUID kLibrary;

/// Builds the fake's type library into @p file.
HRESULT buildLibrary(const Options& options, const wchar_t* file);

/// Serves the word processor's class from the library in @p file, for @p context
/// (in-process registration for this process, or CLSCTX_LOCAL_SERVER for other processes).
HRESULT serve(const Options& options, const wchar_t* file, DWORD context);
void stopServing();

/// Builds the library into a temporary file and serves it in this process only; false when that fails.
bool registerServer(const Options& options);
void unregisterServer();

} // namespace fakeserver
