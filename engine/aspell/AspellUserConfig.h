#pragma once

#include "engine/text/RegularFile.h"

#include <cstddef>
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

/// A file Aspell would read that is no file to read (a FIFO, a device, a
/// folder) or is larger than its kind ever is: reading it would block or
/// fill the memory, in Aspell as in Lexidot.
struct UnusableAspellFile
{
    std::string path;
    RegularFile::Fault fault;
    std::size_t maxBytes; // what a file of its kind may hold
};

// A configuration file is a few lines.
constexpr std::size_t maxConfigBytes = 1 << 20;
// A personal word list of a million words takes some 10 MB.
constexpr std::size_t maxWordListBytes = std::size_t(256) << 20;

/// The first unusable file among those that Aspell reads for a process with
/// these ASPELL_CONF and HOME values: the personal configuration file, the
/// personal word list and replacement list its options name, and the
/// personal lists in the home folder. Missing files are fine.
std::optional<UnusableAspellFile> unusableAspellFile(const std::string& aspellConf, const std::string& home);

} // namespace lexidot
