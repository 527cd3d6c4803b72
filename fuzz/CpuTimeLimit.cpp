#include "fuzz/CpuTimeLimit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

namespace lexidot::fuzz {

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

bool g_failOverTheLimit = false;

struct Slowest
{
    double ms = 0;
    std::vector<std::uint8_t> input;
};

Slowest& slowest()
{
    static Slowest record;
    return record;
}

void printSlowest()
{
    const Slowest& record = slowest();
    std::fprintf(stderr, "slowest input: %.3f ms of processor time, %zu bytes\n", record.ms, record.input.size());
    const char* path = std::getenv("LEXIDOT_FUZZ_SLOWEST");
    if (!path || !*path)
        return;
    if (std::FILE* file = std::fopen(path, "wb")) {
        std::fwrite(record.input.data(), 1, record.input.size(), file);
        std::fclose(file);
        std::fprintf(stderr, "slowest input written to %s\n", path);
    }
}

void printHex(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        std::fprintf(stderr, "%02x", data[i]);
    std::fprintf(stderr, "\n");
}

// Kept under a name of its content, so that an input kept twice is one file.
void keepSlowInput(const std::uint8_t* data, std::size_t size)
{
    const char* folder = std::getenv("LEXIDOT_FUZZ_SLOW_INPUTS");
    if (!folder || !*folder)
        return;
    std::uint64_t hash = 14695981039346656037u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211u;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/slow-%016llx", folder, static_cast<unsigned long long>(hash));
    if (std::FILE* file = std::fopen(path, "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
        std::fprintf(stderr, "kept in %s for the replay without instrumentation\n", path);
    }
}

double cpuMsOf(const std::function<void()>& work)
{
    const double start = threadCpuMs();
    work();
    return threadCpuMs() - start;
}

} // namespace

void runWithinCpuTimeLimit(const char* what, const std::uint8_t* data, std::size_t size,
                           const std::function<void()>& work)
{
    double ms = cpuMsOf(work);
    // A new slowest input is timed once more before it counts, one over the
    // limit twice more, a moment apart: a stall of the machine is then
    // neither a fault nor the reported figure.
    for (int reruns = ms > cpuTimeLimitMs ? 2 : ms > slowest().ms ? 1 : 0; reruns > 0; --reruns) {
        if (ms > cpuTimeLimitMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ms = std::min(ms, cpuMsOf(work));
    }
    if (ms > slowest().ms) {
        slowest().ms = ms;
        slowest().input.assign(data, data + size);
    }
    if (ms > cpuTimeLimitMs) {
        std::fprintf(stderr, "%s took %.1f ms of processor time in each of three runs, more than %.0f ms\n", what, ms,
                     cpuTimeLimitMs);
        if (g_failOverTheLimit)
            fail("too slow", data, size);
        keepSlowInput(data, size);
    }
}

void failOverTheLimit()
{
    g_failOverTheLimit = true;
}

void reportSlowestInputAtExit()
{
    // Made first, so that the record is destroyed only after it is printed.
    slowest();
    std::atexit(printSlowest);
}

void fail(const char* message, const std::uint8_t* data, std::size_t size)
{
    std::fprintf(stderr, "FAILED: %s\ninput (%zu bytes): ", message, size);
    printHex(data, size);
    std::abort();
}

} // namespace lexidot::fuzz
