#pragma once

class QWidget;

namespace lexidot {

struct StartupTokens;

/// Brings @p window back to the user, as a later start of the program asks:
/// shown, no longer minimised, raised and active. When a modal window of
/// the program is up, that one is activated instead, since it holds the
/// input. The later start's @p tokens let the desktop know that the start
/// ended here: its startup notification completes and its activation token
/// lets the window take the focus.
void recallWindow(QWidget* window, const StartupTokens& tokens);

} // namespace lexidot
