#pragma once

#include <chrono>
#include <functional>

namespace lexidot {

// Tries a dictionary in a child process before the program itself relies on
// it. Aspell maps its dictionary files as they are: a truncated one kills the
// reader with SIGBUS, and one whose body is zeroed sends a suggestion search
// into an endless loop, in the aspell command as in any program. A child
// that dies or stops answering tells of such a file without taking the
// window down with it.
struct DictionaryProbe
{
    enum class Outcome {
        Works,   // both steps returned
        Throws,  // a step threw: the program's own load will say why
        Damaged, // the child died, or a step did not return in time
    };

    /// Runs @p load, then @p use, in a child process. @p load may take as
    /// long as @p loadLimit (a large personal word list takes seconds);
    /// @p use, which should check a word and search for suggestions, as long
    /// as @p useLimit.
    static Outcome run(const std::function<void()>& load, const std::function<void()>& use,
                       std::chrono::milliseconds loadLimit, std::chrono::milliseconds useLimit);
};

} // namespace lexidot
