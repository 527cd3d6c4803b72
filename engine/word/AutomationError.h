#pragma once

#include "engine/word/AutomationValue.h"

#include <stdexcept>
#include <string>

namespace lexidot::word {

/// A failed automation call that the user chose to end the operation with.
/// what() is the report (UTF-8); code() the failing status; source() the source file of the call.
class AutomationError : public std::runtime_error
{
public:
    AutomationError(const std::string& message, HResult code, std::string source)
        : std::runtime_error(message), m_code(code), m_source(std::move(source))
    {
    }
    HResult code() const { return m_code; }
    const std::string& source() const { return m_source; }
    const std::string& helpFile() const { return m_helpFile; }
    int helpContext() const { return 0; }

private:
    HResult m_code;
    std::string m_source;
    std::string m_helpFile;
};

} // namespace lexidot::word
