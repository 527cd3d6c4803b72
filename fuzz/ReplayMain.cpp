// Runs a fuzz target on saved inputs, without libFuzzer and in a build
// without instrumentation, holding each input to the processor time limit:
// while fuzzing, the instrumented code is too slow, and too unevenly so, for
// the limit to say whether the program is. scripts/fuzz replays the corpus
// and the inputs that the fuzzing found slow this way.
//
// Usage: replay_<target> FILE_OR_FOLDER... (a folder's files, not its sub-folders)
#include "fuzz/CpuTimeLimit.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::string g_current;

// A failed input aborts; its file is then said before the process ends.
void sayTheFailedInput(int)
{
    const std::string line = "replayed input that failed: " + g_current + "\n";
    (void)::write(STDERR_FILENO, line.data(), line.size());
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

std::vector<std::filesystem::path> inputFiles(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (!std::filesystem::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    lexidot::fuzz::failOverTheLimit();
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::signal(SIGABRT, sayTheFailedInput);

    const std::vector<std::filesystem::path> files = inputFiles(argc, argv);
    for (const std::filesystem::path& file : files) {
        g_current = file.string();
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs replayed, none over %.0f ms of processor time\n", files.size(),
                 lexidot::fuzz::cpuTimeLimitMs);
    return 0;
}
