#pragma once

#include "app/PlatformChoice.h"

namespace lexidot {

/// Probes that connect to the display and leave it again at once.
DisplayProbes realDisplayProbes();

/// Makes Qt start on @p platform; AsChosen and None change nothing.
void selectPlatform(Platform platform);

} // namespace lexidot
