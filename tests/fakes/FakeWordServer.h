#pragma once

#include <windows.h>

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

/// Registers the class factory; false when registration fails.
bool registerServer(const Options& options);
void unregisterServer();

} // namespace fakeserver
