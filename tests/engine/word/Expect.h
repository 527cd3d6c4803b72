#pragma once

#include <cstdio>

// The one check of the Windows test programs, which run without a test framework:
// prints each result and counts the failures.
inline int failures = 0;

inline void expect(bool condition, const char* what)
{
    std::printf("%s: %s\n", condition ? "PASS" : "FAIL", what);
    if (!condition)
        ++failures;
}
