#include "engine/AspellLanguage.h"

#include <cstdlib>

namespace lexidot {

namespace {

const char* const fallbackLanguage = "en_US";

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : std::string();
}

} // namespace

LocaleVariables localeVariablesFromEnvironment()
{
    return {environmentValue("LC_ALL"), environmentValue("LC_MESSAGES"), environmentValue("LANG")};
}

std::string localeLanguage(const LocaleVariables& locale)
{
    // The first set variable wins, as in the C library: LC_ALL=C means the
    // C locale even when LANG names a language.
    std::string name = !locale.lcAll.empty()        ? locale.lcAll
                       : !locale.lcMessages.empty() ? locale.lcMessages
                                                    : locale.lang;
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {};
    return name;
}

std::string chooseDictionaryLanguage(const LocaleVariables& locale,
                                     const std::function<bool(const std::string&)>& isInstalled)
{
    const std::string language = localeLanguage(locale);
    if (!language.empty() && isInstalled(language))
        return language;
    return fallbackLanguage;
}

} // namespace lexidot
