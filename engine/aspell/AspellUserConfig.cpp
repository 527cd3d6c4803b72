/*
 * Finds out which options and files apply to a user, from the texts of ASPELL_CONF and the
 * personal configuration file. One parser serves both and differs only in the separator it is
 * given. The path of the file comes from ASPELL_CONF and the home folder, and the file is then
 * asked for what ASPELL_CONF leaves unset. The check for unusable files builds on the same
 * lookups: it gathers paths, each with a size limit, and returns the first that is not regular or
 * is too large.
 */
#include "engine/aspell/AspellUserConfig.h"

#include "engine/text/FileText.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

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

// A file name of an option, as Aspell takes it: relative to the home folder.
std::string inHome(const std::string& name, const std::string& homeDir)
{
    return name.starts_with('/') ? name : homeDir + '/' + name;
}

} // namespace

std::optional<std::string> aspellOptionValue(std::string_view options, char separator, std::string_view key)
{
    // Stays unset when no entry has the key, while a key without a value gives an empty string.
    // Later entries overwrite earlier ones: "lang de; lang fr" gives "fr".
    std::optional<std::string> value;
    while (!options.empty()) {
        const auto end = options.find(separator);
        std::string_view entry = options.substr(0, end);
        // At the last entry end is npos, and end + 1 would wrap to 0 and keep the loop on the same
        // text for ever.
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
    // Even an empty lang here settles the answer, and the file is not read.
    if (auto language = aspellOptionValue(aspellConf, ';', "lang"))
        return *language;
    const std::optional<std::string> personal = readFile(personalConfigPath(aspellConf, home), maxConfigBytes);
    return personal ? aspellOptionValue(*personal, '\n', "lang").value_or(std::string()) : std::string();
}

} // namespace lexidot

namespace lexidot {

std::optional<UnusableAspellFile> unusableAspellFile(const std::string& aspellConf, const std::string& home)
{
    const std::string configPath = personalConfigPath(aspellConf, home);
    std::vector<std::pair<std::string, std::size_t>> files = {{configPath, maxConfigBytes}};
    const std::string personal = readFile(configPath, maxConfigBytes).value_or(std::string());
    // ASPELL_CONF's entries override the file's, as Aspell reads them.
    const auto option = [&](std::string_view key) {
        if (auto value = aspellOptionValue(aspellConf, ';', key))
            return value;
        return aspellOptionValue(personal, '\n', key);
    };
    // Unlike the path of the configuration file, which only ASPELL_CONF can move, this folder may
    // also be set by the file itself.
    const std::string homeDir = option("home-dir").value_or(home.empty() ? "." : home);
    for (const std::string_view key : {"personal", "repl"})
        if (const auto name = option(key))
            files.emplace_back(inHome(*name, homeDir), maxWordListBytes);
    // The personal word lists and replacement lists of every language.
    const QDir homeFolder(QString::fromStdString(homeDir));
    // Hidden is needed for names that start with a dot, and System for FIFOs and devices, which
    // QDir otherwise leaves out.
    for (const QString& name :
         homeFolder.entryList({QStringLiteral(".aspell.*")}, QDir::AllEntries | QDir::Hidden | QDir::System))
        files.emplace_back(QFile::encodeName(homeFolder.filePath(name)).toStdString(), maxWordListBytes);

    for (const auto& [path, maxBytes] : files) {
        const RegularFile::Fault fault = RegularFile::check(path, maxBytes);
        if (fault == RegularFile::Fault::NotRegular || fault == RegularFile::Fault::TooLarge)
            return UnusableAspellFile{path, fault, maxBytes};
    }
    return std::nullopt;
}

} // namespace lexidot
