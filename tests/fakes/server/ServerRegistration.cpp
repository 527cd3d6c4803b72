/*
 * Writes and removes the registry entries through which COM finds the fake server. Registering
 * builds the type library on disk, loads it with registration and then writes the class key, and
 * the first failure ends the sequence. Unregistering takes the library's entries first, then the
 * class key with everything below it. Both derive that key from the same class identity.
 */
#include "ServerRegistration.h"

#include "fakes/FakeWordServer.h"

#include "engine/word/win/ComRef.h"
#include "engine/word/win/WordIdentities.h"

#include <oleauto.h>

namespace fakeserver {

namespace {

std::wstring classKey()
{
    wchar_t text[40];
    StringFromGUID2(lexidot::word::win::kWordApplicationClass, text, 40);
    return std::wstring(L"CLSID\\") + text;
}

HRESULT setText(const std::wstring& key, const std::wstring& value)
{
    // The size counts bytes and includes the terminating null: "ab" gives (2 + 1) * 2 = 6.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return HRESULT_FROM_WIN32(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(), bytes));
}

} // namespace

HRESULT registerLocalServer(const std::wstring& command, const std::wstring& libraryFile)
{
    HRESULT status = buildLibrary({}, libraryFile.c_str());
    if (FAILED(status))
        return status;
    lexidot::word::win::ComRef<ITypeLib> library;
    status = LoadTypeLibEx(libraryFile.c_str(), REGKIND_REGISTER, library.put());
    if (FAILED(status))
        return status;
    status = setText(classKey(), L"Lexidot's fake word processor");
    return FAILED(status) ? status : setText(classKey() + L"\\LocalServer32", command);
}

HRESULT unregisterLocalServer()
{
    BSTR path = nullptr;
    HRESULT status = S_OK;
    if (SUCCEEDED(QueryPathOfRegTypeLib(kLibrary, 1, 0, LOCALE_NEUTRAL, &path))) {
        SysFreeString(path);
        status = UnRegisterTypeLib(kLibrary, 1, 0, LOCALE_NEUTRAL, SYS_WIN64);
    }
    // Tried even when the library step failed, so that one failure does not leave the class
    // behind.
    const LSTATUS key = RegDeleteTreeW(HKEY_CLASSES_ROOT, classKey().c_str());
    if (key != ERROR_SUCCESS && key != ERROR_FILE_NOT_FOUND)
        return HRESULT_FROM_WIN32(key);
    return status;
}

} // namespace fakeserver
