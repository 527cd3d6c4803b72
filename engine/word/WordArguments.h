#pragma once

#include "engine/word/AutomationValue.h"

#include <array>

// The argument sets of the two spelling calls, after the word itself, in the server's parameter order.
namespace lexidot::word::arguments {

inline constexpr AutomationValue kOmitted = AutomationValue::omitted();

/// CustomDictionary omitted, IgnoreUppercase false, MainDictionary true, CustomDictionary2 to 10 omitted.
inline constexpr std::array<AutomationValue, 12> checkSpelling()
{
    std::array<AutomationValue, 12> values;
    values.fill(kOmitted);
    values[1] = AutomationValue::boolean(false);
    values[2] = AutomationValue::boolean(true);
    return values;
}

/// CustomDictionary omitted, IgnoreUppercase false, MainDictionary omitted, SuggestionMode 0 (by spelling),
/// CustomDictionary2 to 10 omitted.
inline constexpr std::array<AutomationValue, 13> spellingSuggestions()
{
    std::array<AutomationValue, 13> values;
    values.fill(kOmitted);
    values[1] = AutomationValue::boolean(false);
    values[3] = AutomationValue::int32(0);
    return values;
}

} // namespace lexidot::word::arguments
