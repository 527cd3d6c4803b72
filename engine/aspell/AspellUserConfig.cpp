#include "engine/aspell/AspellUserConfig.h"

#include "engine/text/FileText.h"

namespace lexidot {

namespace {

constexpr std::string_view blanks = " \t\r\n\f\v";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::optional<std::string> aspellOptionValue(std::string_view options, char separator, std::string_view key)
{
    std::optional<std::string> value;
    while (!options.empty()) {
        const auto end = options.find(separator);
        std::string_view entry = options.substr(0, end);
        options = end == std::string_view::npos ? std::string_view() : options.substr(end + 1);
        entry = trimmed(entry.substr(0, entry.find('#')));
        const auto keyEnd = entry.find_first_of(blanks);
        if (entry.substr(0, keyEnd) == key)
            value = std::string(keyEnd == std::string_view::npos ? std::string_view() : trimmed(entry.substr(keyEnd)));
    }
    return value;
}

std::string personalConfigPath(const std::string& aspellConf, const std::string& home)
{
    if (auto path = aspellOptionValue(aspellConf, ';', "per-conf-path"))
        return *path;
    const std::string name = aspellOptionValue(aspellConf, ';', "per-conf").value_or(".aspell.conf");
    if (name.starts_with('/'))
        return name;
    const std::string homeDir = aspellOptionValue(aspellConf, ';', "home-dir").value_or(home.empty() ? "." : home);
    return homeDir + '/' + name;
}

std::string userAspellLanguage(const std::string& aspellConf, const std::string& home)
{
    if (auto language = aspellOptionValue(aspellConf, ';', "lang"))
        return *language;
    const std::optional<std::string> personal = readFile(personalConfigPath(aspellConf, home));
    return personal ? aspellOptionValue(*personal, '\n', "lang").value_or(std::string()) : std::string();
}

} // namespace lexidot
