/*
 * Picks a dictionary language by trying an ordered list of candidates, Aspell's own setting before
 * the locale variables, until the caller's test accepts one. The process environment is read in
 * one place and passed on as a value. When no candidate is accepted, a fixed fallback is returned
 * untested.
 */
#include "engine/aspell/AspellLanguage.h"

#include "engine/aspell/AspellUserConfig.h"

#include <algorithm>
#include <cstdlib>

namespace lexidot {

namespace {

constexpr const char* fallbackLanguage = "en_US";

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : std::string();
}

std::string withoutEncodingAndModifier(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of(".@"));
}

} // namespace

LanguageEnvironment languageEnvironmentFromProcess()
{
    return {environmentValue("ASPELL_CONF"), environmentValue("HOME"),        environmentValue("LANGUAGE"),
            environmentValue("LC_ALL"),      environmentValue("LC_MESSAGES"), environmentValue("LANG")};
}

std::vector<std::string> wantedLanguages(const LanguageEnvironment& environment)
{
    std::vector<std::string> wanted;
    auto want = [&wanted](const std::string& language) {
        // Skipping repeats spares a second run of the caller's test, which can mean loading a
        // dictionary.
        if (!language.empty() && std::find(wanted.begin(), wanted.end(), language) == wanted.end())
            wanted.push_back(language);
    };
    want(userAspellLanguage(environment.aspellConf, environment.home));
    want(withoutEncodingAndModifier(environment.language.substr(0, environment.language.find(':'))));
    for (const std::string* variable : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        const std::string language = withoutEncodingAndModifier(*variable);
        // Compared after the cut, so "C.UTF-8" ends the loop too: LC_ALL=C keeps LANG=de_DE out,
        // while an empty variable is passed over.
        if (language == "C" || language == "POSIX")
            break;
        want(language);
    }
    return wanted;
}

DictionaryChoice chooseDictionaryLanguage(const LanguageEnvironment& environment,
                                          const std::function<bool(const std::string&)>& isInstalled)
{
    DictionaryChoice choice{fallbackLanguage, {}};
    for (const std::string& language : wantedLanguages(environment)) {
        if (isInstalled(language)) {
            choice.language = language;
            break;
        }
        // Stays set when a later candidate succeeds: "de_AT" failing before "en_GB" loads gives
        // language "en_GB", missing "de_AT".
        if (choice.missing.empty())
            choice.missing = language;
    }
    return choice;
}

} // namespace lexidot
