#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lexidot {

/// The environment variables that say which language the user wants, as the
/// process holds them; an unset variable is empty.
struct LanguageEnvironment
{
    std::string aspellConf; // ASPELL_CONF, which may also say where the personal configuration file is
    std::string home;       // HOME, where that file is by default
    std::string language;   // LANGUAGE, a colon-separated list of languages
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};

/// Reads the variables of LanguageEnvironment from the process environment.
LanguageEnvironment languageEnvironmentFromProcess();

/// The languages the user asks for, most wanted first: the lang of the
/// user's Aspell configuration, the first entry of LANGUAGE, then LC_ALL,
/// LC_MESSAGES and LANG without encoding and modifier ("de_DE.UTF-8@euro"
/// gives "de_DE"). The "C" and "POSIX" locales name no language and end the
/// locale variables' part, as they override the variables after them.
std::vector<std::string> wantedLanguages(const LanguageEnvironment& environment);

/// The dictionary to load and, when the user wanted another one first that
/// is not installed, the language of that one.
struct DictionaryChoice
{
    std::string language;
    std::string missing;
};

/// The first wanted language that @p isInstalled accepts, else "en_US".
DictionaryChoice chooseDictionaryLanguage(const LanguageEnvironment& environment,
                                          const std::function<bool(const std::string&)>& isInstalled);

} // namespace lexidot
