#pragma once

#include <optional>
#include <string>
#include <string_view>

// The options a user sets for every Aspell program: in the ASPELL_CONF
// variable ("lang de_DE; home-dir /data/me") and in the personal
// configuration file (one "option value" a line, "#" starting a comment).
namespace lexidot {

/// The value that the last "key value" entry of @p options gives @p key,
/// where entries end at @p separator (';' in ASPELL_CONF, '\n' in a file).
std::optional<std::string> aspellOptionValue(std::string_view options, char separator, std::string_view key);

/// The personal configuration file that Aspell reads for a process with
/// these ASPELL_CONF and HOME values: ASPELL_CONF's per-conf-path, else
/// per-conf (".aspell.conf" unless set) in home-dir (HOME unless set).
std::string personalConfigPath(const std::string& aspellConf, const std::string& home);

/// The language that the user's Aspell configuration sets: ASPELL_CONF's
/// lang, which overrides the personal file's; empty when neither sets one
/// or the file cannot be read.
std::string userAspellLanguage(const std::string& aspellConf, const std::string& home);

} // namespace lexidot
