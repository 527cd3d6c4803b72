/*
 * Collects the arguments of one call in parameter order and makes the call with DispCallFunc.
 * call() and callFor() first append the omitted extras, callFor() then the result pointer, and
 * both go on to invoke(). Since they extend the argument list, an object serves for one call only.
 * A failed string allocation is remembered and stops the call.
 */
#include "engine/word/win/SlotCall.h"

namespace lexidot::word::win {

namespace {

VARIANT toVariant(const AutomationValue& value)
{
    VARIANT variant{};
    switch (value.kind) {
    case AutomationValue::Kind::Int32:
        V_VT(&variant) = VT_I4;
        V_I4(&variant) = value.value;
        break;
    case AutomationValue::Kind::Boolean:
        V_VT(&variant) = VT_BOOL;
        V_BOOL(&variant) = value.value ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case AutomationValue::Kind::Error:
        V_VT(&variant) = VT_ERROR;
        V_ERROR(&variant) = value.value;
        break;
    }
    return variant;
}

} // namespace

SlotCall::SlotCall(const Slot& slot) : m_slot(slot) {}

SlotCall::~SlotCall()
{
    for (auto& argument : m_arguments)
        VariantClear(&argument); // frees the strings we passed; references are left alone
    for (auto& value : m_values)
        VariantClear(&value); // the server may have put something of its own into a by-reference value
}

VARIANTARG& SlotCall::next(VARTYPE type)
{
    VARIANTARG& argument = m_arguments.emplace_back();
    argument = VARIANTARG{};
    V_VT(&argument) = type;
    return argument;
}

void SlotCall::int32(LONG value)
{
    V_I4(&next(VT_I4)) = value;
}

void SlotCall::boolean(VARIANT_BOOL value)
{
    V_BOOL(&next(VT_BOOL)) = value;
}

void SlotCall::string(const std::u16string& text)
{
    BSTR copy = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
    if (!copy)
        m_failure = E_OUTOFMEMORY; // a null string would reach the server as an empty word
    V_BSTR(&next(VT_BSTR)) = copy;
}

void SlotCall::byReference(const AutomationValue& value)
{
    // A deque leaves its elements in place when it grows at the end, so this address stays valid
    // while more values are added; a vector could move them.
    VARIANT& held = m_values.emplace_back(toVariant(value));
    V_VARIANTREF(&next(VT_VARIANT | VT_BYREF)) = &held;
}

HRESULT SlotCall::call(IUnknown* object)
{
    passOmittedExtras();
    return invoke(object);
}

HRESULT SlotCall::callFor(IUnknown* object, VARTYPE type, void* result)
{
    passOmittedExtras();
    // The by-reference mark also keeps VariantClear in the destructor away from the caller's
    // result.
    V_BYREF(&next(type | VT_BYREF)) = result;
    return invoke(object);
}

void SlotCall::passOmittedExtras()
{
    for (UINT i = 0; i < m_slot.optionalExtras; ++i)
        byReference(AutomationValue::omitted());
}

HRESULT SlotCall::invoke(IUnknown* object)
{
    if (FAILED(m_failure))
        return m_failure;
    // DispCallFunc reads types and values as parallel arrays, so both must be filled in the same
    // order.
    std::vector<VARTYPE> types;
    std::vector<VARIANTARG*> pointers;
    for (auto& argument : m_arguments) {
        types.push_back(V_VT(&argument));
        pointers.push_back(&argument);
    }
    VARIANT status{};
    // Two statuses come back: called tells whether the call could be made at all, and the variant
    // holds the HRESULT the server returned.
    const HRESULT called = DispCallFunc(object, m_slot.offset, CC_STDCALL, VT_ERROR, static_cast<UINT>(pointers.size()),
                                        types.data(), pointers.data(), &status);
    return FAILED(called) ? called : V_ERROR(&status);
}

} // namespace lexidot::word::win
