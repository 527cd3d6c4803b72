/*
 * Creates the server object through COM, exchanges it for an application interface that can be
 * called, and answers the requests for error texts and debugger state. The object from
 * createApplicationObject goes to queryApplication, which reads the function-table layout before
 * it wraps the interface. Both leave the caller's holder empty when COM reports success without a
 * pointer, so callers test the holder as well as the status.
 */
#include "engine/word/win/ComAutomation.h"

#include "engine/word/win/ComObjects.h"
#include "engine/word/win/TypeLayout.h"
#include "engine/word/win/WideText.h"
#include "engine/word/win/WordIdentities.h"

#include <objbase.h>

namespace lexidot::word::win {

ComAutomation::ComAutomation() : m_comInitialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComAutomation::~ComAutomation()
{
    // S_FALSE, for a thread already initialised this way, counts as success too and needs its own
    // CoUninitialize; a failed initialisation must not be balanced.
    if (m_comInitialised)
        CoUninitialize();
}

HResult ComAutomation::createApplicationObject(Ref<AutomationObject>& object)
{
    IUnknown* created = nullptr;
    const HRESULT status = CoCreateInstance(kWordApplicationClass, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                            IID_IUnknown, reinterpret_cast<void**>(&created));
    if (SUCCEEDED(status) && created)
        object.reset(new ComServerObject(created));
    return status;
}

HResult ComAutomation::queryApplication(AutomationObject& object, Ref<Application>& application)
{
    // Relies on the object having come from createApplicationObject. The pointer is only borrowed;
    // its reference stays with the wrapper.
    IUnknown* server = static_cast<ComServerObject&>(object).pointer();
    IUnknown* found = nullptr;
    HRESULT status = server->QueryInterface(kApplicationInterface, reinterpret_cast<void**>(&found));
    if (FAILED(status) || !found)
        return status;
    // The function tables are known only from the server's type information; without them the
    // interface cannot be called, so a failure to read them fails the query.
    auto layout = std::make_shared<WordLayout>();
    status = readWordLayout(found, *layout);
    if (FAILED(status)) {
        found->Release();
        return status;
    }
    // The wrapper takes over the reference in found, so it is not released here.
    application.reset(wrapApplication(found, std::move(layout)));
    return status;
}

std::optional<std::string> ComAutomation::systemMessage(HResult status)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(status), LANG_USER_DEFAULT, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || !buffer)
        return std::nullopt;
    std::string text = toUtf8(std::wstring_view(buffer, length));
    LocalFree(buffer);
    return text;
}

bool ComAutomation::debuggerPresent()
{
    return IsDebuggerPresent();
}

void ComAutomation::breakIntoDebugger()
{
    DebugBreak();
}

} // namespace lexidot::word::win
