#include "engine/text/FileText.h"

#include <cstdio>

namespace lexidot {

namespace {

// The pieces a file is read in; the ranking data is read at every start,
// up to seventy files of it.
constexpr std::size_t readChunkSize = std::size_t(1) << 16;

} // namespace

std::optional<std::string> readFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[readChunkSize];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, read);
    std::fclose(file);
    return text;
}

} // namespace lexidot
