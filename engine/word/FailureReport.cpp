/*
 * Builds the texts for failed calls and missing interfaces from printf formats, in a buffer
 * measured first so that long call texts or system messages are not cut. The button line is added
 * separately, which leaves the report usable without it.
 */
#include "engine/word/FailureReport.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace lexidot::word::report {

namespace {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string
formatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The measuring pass uses up its va_list, so it gets a copy and the original stays fresh for
    // the second pass.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // One more than the length, for the terminator; a failed measurement yields an empty string.
    std::vector<char> text(length > 0 ? length + 1 : 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return std::string(text.data(), length > 0 ? length : 0);
}

} // namespace

std::string callFailure(const char* callText, HResult status, const std::optional<std::string>& systemMessage,
                        const char* file, int line)
{
    // Without a message, 0x80004005 prints as 80004005 (-2147467259).
    if (systemMessage)
        return formatted("'%s': %s @ %s/%d", callText, systemMessage->c_str(), file, line);
    // The status as a 32-bit unsigned and signed number, as on the platform where long is 32 bits.
    return formatted("(%s) Error: %lX (%ld) @ %s/%d", callText,
                     static_cast<unsigned long>(static_cast<std::uint32_t>(status)), static_cast<long>(status), file,
                     line);
}

std::string missingInterface(const char* condition, const char* file, int line)
{
    return formatted("%s @ %s/%d", condition, file, line);
}

std::string missingInterfaceError(const char* condition, const char* file, int line)
{
    return formatted("%s failed - %s/%d", condition, file, line);
}

std::string withQuestion(const std::string& report)
{
    return report + "\nPress [Y]es to terminate, [N]o to continue and [C]ancel to Debug";
}

} // namespace lexidot::word::report
