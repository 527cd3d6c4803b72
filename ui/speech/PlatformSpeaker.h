#pragma once

#include "ui/speech/Speaker.h"

#include <memory>

namespace lexidot {

/// The speaker of this build: Qt's text-to-speech where it was built with it, else none.
std::unique_ptr<Speaker> platformSpeaker();

} // namespace lexidot
