// fake-word-server.exe: a COM local server that stands in for the word
// processor, so that the whole program can be run as it runs with the real
// one. The program reaches it only through the type library it registers.
//
//   fake-word-server.exe /RegServer [/Fail:CALL]   register it for the word processor's class
//   fake-word-server.exe /UnregServer              take the registration back
//
// COM starts it with -Embedding. It answers from a small word list of its own
// and appends every call, with its arguments, one a line (UTF-8), to the file
// that LEXIDOT_FAKE_WORD_LOG names. /Fail:CALL, kept in the registered
// command, makes every call of that name (as the log names it, without its
// numbers: CheckSpelling, Count, Item, Documents.Add...) fail.
// It ends once the last object it handed out has been released.

#include "ServerRegistration.h"
#include "WordList.h"

#include "fakes/FakeWordServer.h"

#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kFailSwitch[] = L"/fail:";

std::wstring folderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring ownPath()
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path;
}

bool isSwitch(const std::wstring& argument, const wchar_t* name)
{
    return argument.size() > 1 && (argument[0] == L'/' || argument[0] == L'-')
           && _wcsicmp(argument.c_str() + 1, name) == 0;
}

std::wstring failingCall(const std::vector<std::wstring>& arguments)
{
    for (const auto& argument : arguments)
        if (_wcsnicmp(argument.c_str(), kFailSwitch, wcslen(kFailSwitch)) == 0)
            return argument.substr(wcslen(kFailSwitch));
    return {};
}

// Opened for each line, so that a test reads every call while the server still runs.
void appendLine(const std::wstring& file, const std::wstring& line)
{
    const HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    const std::wstring text = line + L"\n";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(handle);
}

std::wstring logFile()
{
    std::wstring file(GetEnvironmentVariableW(L"LEXIDOT_FAKE_WORD_LOG", nullptr, 0), L'\0');
    if (file.empty())
        return file;
    file.resize(GetEnvironmentVariableW(L"LEXIDOT_FAKE_WORD_LOG", file.data(), static_cast<DWORD>(file.size())));
    return file;
}

int serve(const std::wstring& libraryFile, const std::wstring& failing)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    fakeserver::Options options;
    options.isCorrect = fakeserver::isListed;
    options.suggestionsFor = fakeserver::wordsNear;
    options.failingWord.clear();
    options.failingCall = failing;
    if (const std::wstring file = logFile(); !file.empty())
        options.onCall = [file](const std::wstring& line) { appendLine(file, line); };
    options.onLastRelease = [] { PostQuitMessage(0); };
    const HRESULT status = fakeserver::serve(options, libraryFile.c_str(), CLSCTX_LOCAL_SERVER);
    if (SUCCEEDED(status)) {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        fakeserver::stopServing();
    }
    CoUninitialize();
    return SUCCEEDED(status) ? 0 : 1;
}

int reportDone(HRESULT status, const char* what)
{
    if (FAILED(status)) {
        std::fprintf(stderr, "fake-word-server: %s failed: 0x%08lX\n", what, static_cast<unsigned long>(status));
        return 1;
    }
    return 0;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** given = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::vector<std::wstring> arguments(given + 1, given + count);
    LocalFree(given);

    const std::wstring self = ownPath();
    const std::wstring libraryFile = folderOf(self) + L"fake-word-server.tlb";
    const std::wstring failing = failingCall(arguments);
    for (const auto& argument : arguments) {
        if (isSwitch(argument, L"RegServer")) {
            std::wstring command = L"\"" + self + L"\"";
            if (!failing.empty())
                command += L" " + std::wstring(kFailSwitch) + failing;
            return reportDone(fakeserver::registerLocalServer(command, libraryFile), "registration");
        }
        if (isSwitch(argument, L"UnregServer")) {
            // The library is read to find the interfaces it registered, so it goes last.
            const HRESULT status = fakeserver::unregisterLocalServer();
            DeleteFileW(libraryFile.c_str());
            return reportDone(status, "unregistration");
        }
        if (isSwitch(argument, L"Embedding"))
            return serve(libraryFile, failing);
    }
    std::fprintf(stderr, "usage: fake-word-server.exe /RegServer [/Fail:CALL] | /UnregServer\n"
                         "(COM starts it with -Embedding)\n");
    return 2;
}
