#pragma once

namespace lexidot {

// Qt's X11 platform ends the process with exit(1) when the connection to the
// display breaks while the program runs. While a guard lives, any exit()
// ends the process with code 0 instead, its output flushed; once the guard
// is gone, exit() runs as usual, so the guard lives in main() and ends just
// before main() returns.
class ZeroExitGuard
{
public:
    ZeroExitGuard();
    ~ZeroExitGuard();
    ZeroExitGuard(const ZeroExitGuard&) = delete;
    ZeroExitGuard& operator=(const ZeroExitGuard&) = delete;
};

} // namespace lexidot
