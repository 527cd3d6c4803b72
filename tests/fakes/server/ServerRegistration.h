#pragma once

#include <windows.h>

#include <string>

// Registers the fake word processor as a COM local server for the word
// processor's application class, as a server's installer does: its type
// library (whose dual interfaces COM then marshals between processes by that
// library) and the class's LocalServer32 command.
namespace fakeserver {

/// Builds the type library into @p libraryFile, registers it, and registers
/// @p command as the class's local server.
HRESULT registerLocalServer(const std::wstring& command, const std::wstring& libraryFile);

/// Takes back what registerLocalServer wrote; what is already gone is no error.
HRESULT unregisterLocalServer();

} // namespace fakeserver
