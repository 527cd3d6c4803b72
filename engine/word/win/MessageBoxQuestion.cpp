#include "engine/word/win/MessageBoxQuestion.h"

#include "engine/word/win/WideText.h"

#include <windows.h>

namespace lexidot::word::win {

Answer MessageBoxQuestion::ask(const std::string& caption, const std::string& text)
{
    // The main window stays on top of all others; a box without an owner
    // would otherwise open under it, its question hidden.
    const int pressed = MessageBoxW(nullptr, toWide(text).c_str(), toWide(caption).c_str(),
                                    MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL | MB_TOPMOST);
    switch (pressed) {
    case IDNO:
        return Answer::No;
    case IDCANCEL:
        return Answer::Cancel;
    default:
        // Yes, or a box that could not be shown: ending the operation is the safe reading.
        return Answer::Yes;
    }
}

} // namespace lexidot::word::win
