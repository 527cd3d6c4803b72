/*
 * Reads through RegularFile and folds every fault into nullopt; an empty regular file still yields
 * an empty string.
 */
#include "engine/text/FileText.h"

#include "engine/text/RegularFile.h"

namespace lexidot {

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes)
{
    RegularFile file = RegularFile::read(path, maxBytes);
    if (file.fault != RegularFile::Fault::None)
        return std::nullopt;
    return std::move(file.text);
}

} // namespace lexidot
