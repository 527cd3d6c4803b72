#pragma once

#include "engine/word/AutomationValue.h"
#include "engine/word/win/TypeLayout.h"

#include <oleauto.h>

#include <deque>
#include <string>
#include <vector>

namespace lexidot::word::win {

/// One call through a function-table slot: collects the arguments in order, each as the platform's
/// variant describing what to pass, and makes the call with DispCallFunc. Owns the values it passes.
class SlotCall
{
public:
    explicit SlotCall(const Slot& slot);
    ~SlotCall();
    SlotCall(const SlotCall&) = delete;
    SlotCall& operator=(const SlotCall&) = delete;

    void int32(LONG value);
    void boolean(VARIANT_BOOL value);
    void string(const std::u16string& text);
    /// Passes a pointer to a variant holding @p value.
    void byReference(const AutomationValue& value);

    /// Calls the slot on @p object; the server's status, or E_OUTOFMEMORY when an argument could not be made.
    HRESULT call(IUnknown* object);
    /// Calls the slot on @p object with a last, result parameter pointing at @p result of type @p type.
    HRESULT callFor(IUnknown* object, VARTYPE type, void* result);

private:
    VARIANTARG& next(VARTYPE type);
    // The optional parameters the server declares after ours, passed as omitted; before any result.
    void passOmittedExtras();
    HRESULT invoke(IUnknown* object);

    Slot m_slot;
    HRESULT m_failure = S_OK;           // set when an argument could not be made; the call is then not made
    std::deque<VARIANTARG> m_arguments; // what DispCallFunc passes, in order
    std::deque<VARIANT> m_values;       // the variants passed by reference
};

} // namespace lexidot::word::win
