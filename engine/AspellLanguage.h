#pragma once

#include <functional>
#include <string>

namespace lexidot {

/// The locale variables that name the user's language, as the environment
/// holds them; an unset variable is empty.
struct LocaleVariables
{
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};

/// Reads LC_ALL, LC_MESSAGES and LANG from the process environment.
LocaleVariables localeVariablesFromEnvironment();

/// The language part of the user's locale: the first set variable of
/// LC_ALL, LC_MESSAGES and LANG without its encoding and modifier
/// ("de_DE.UTF-8@euro" gives "de_DE"). Empty for the "C" and "POSIX"
/// locales and when none is set.
std::string localeLanguage(const LocaleVariables& locale);

/// The dictionary language to load: the locale's language when
/// @p isInstalled accepts it, else "en_US".
std::string chooseDictionaryLanguage(const LocaleVariables& locale,
                                     const std::function<bool(const std::string&)>& isInstalled);

} // namespace lexidot
