#pragma once

#include <cstdint>

namespace lexidot::word {

/// A COM status code (HRESULT); a negative code is a failure.
using HResult = std::int32_t;

inline constexpr HResult kOk = 0;                                           // S_OK
inline constexpr HResult kFail = static_cast<HResult>(0x80004005);          // E_FAIL
inline constexpr HResult kParamNotFound = static_cast<HResult>(0x80020004); // DISP_E_PARAMNOTFOUND

inline constexpr bool failed(HResult status)
{
    return status < 0;
}

/// An automation argument value of one of the three variant kinds the engine passes to the server.
struct AutomationValue
{
    /// The variant type tags, with their COM values.
    enum class Kind : std::uint16_t { Int32 = 3, Error = 10, Boolean = 11 };

    Kind kind = Kind::Error;
    /// The integer, the error code, or the Boolean as -1 (true) or 0 (false).
    std::int32_t value = kParamNotFound;

    /// An optional argument left out: an error value carrying "parameter not found".
    static constexpr AutomationValue omitted() { return {Kind::Error, kParamNotFound}; }
    static constexpr AutomationValue boolean(bool b) { return {Kind::Boolean, b ? -1 : 0}; }
    static constexpr AutomationValue int32(std::int32_t v) { return {Kind::Int32, v}; }

    friend constexpr bool operator==(const AutomationValue&, const AutomationValue&) = default;
};

} // namespace lexidot::word
