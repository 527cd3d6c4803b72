#pragma once

#include "engine/word/AutomationValue.h"

#include <optional>
#include <string>

// The texts of the boxes that report a failed automation call or a missing
// interface, and of the errors raised when the user ends the operation. UTF-8.
namespace lexidot::word::report {

inline constexpr const char* kCallFailureCaption = "HRCHECK: ";
inline constexpr const char* kMissingInterfaceCaption = "_ASSERTE: ";
inline constexpr const char* kMissingInterfaceCondition = "intf != 0";

/// The report of a call, written as @p callText, that returned the failure @p status at @p file / @p line.
/// Uses the system's message text when there is one, else the status in hexadecimal and decimal.
std::string callFailure(const char* callText, HResult status, const std::optional<std::string>& systemMessage,
                        const char* file, int line);

/// The report of a missing interface, tested by @p condition at @p file / @p line.
std::string missingInterface(const char* condition, const char* file, int line);

/// The message of the error raised when the user ends the operation at a missing interface.
std::string missingInterfaceError(const char* condition, const char* file, int line);

/// @p report followed by a line break and the line that explains the three buttons.
std::string withQuestion(const std::string& report);

} // namespace lexidot::word::report
