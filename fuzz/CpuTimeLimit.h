#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// A limit on the processor time one fuzz input may take, finer than
// libFuzzer's -timeout, which counts whole seconds of wall-clock time.
// Processor time of the calling thread is counted, not wall-clock time, so
// that other work on a shared machine does not make an input look slow. On
// a busy virtual machine even that can stretch: an input over the limit is
// therefore run twice more, a moment apart, and only one that is slow all
// three times counts as too slow. The work must give the same result when
// run again.
//
// While fuzzing, the code is instrumented for coverage and the sanitizers,
// which makes it several times slower, unevenly: there an input too slow is
// only reported and kept, in the folder that LEXIDOT_FUZZ_SLOW_INPUTS names,
// and fails nothing. The replay of the inputs in a build without
// instrumentation (ReplayMain.cpp) holds them to the limit and fails on one
// too slow.
namespace lexidot::fuzz {

inline constexpr double cpuTimeLimitMs = 50.0;

/// Runs @p work for the input @p data of @p size bytes; when it takes more
/// than cpuTimeLimitMs in each of three runs, prints @p what and keeps the
/// input, or aborts once failOverTheLimit() has been called.
void runWithinCpuTimeLimit(const char* what, const std::uint8_t* data, std::size_t size,
                           const std::function<void()>& work);

/// Makes an input over the limit abort, so that the replay fails on it.
void failOverTheLimit();

/// Prints the slowest input seen at exit, and writes it to the file named by
/// LEXIDOT_FUZZ_SLOWEST when that is set. Call once, from LLVMFuzzerInitialize.
void reportSlowestInputAtExit();

/// Prints @p message and the input in hex, then aborts: a broken invariant.
[[noreturn]] void fail(const char* message, const std::uint8_t* data, std::size_t size);

} // namespace lexidot::fuzz
