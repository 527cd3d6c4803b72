#include "app/ZeroExitGuard.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace lexidot {

namespace {

std::atomic<bool> guarding{false};

void endWithZero()
{
    if (!guarding)
        return;
    // The handlers registered before this one and the static destructors are
    // skipped: a program whose display is gone has nothing left to tidy.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

ZeroExitGuard::ZeroExitGuard()
{
    static const bool registered = std::atexit(endWithZero) == 0;
    guarding = registered;
}

ZeroExitGuard::~ZeroExitGuard()
{
    guarding = false;
}

} // namespace lexidot
