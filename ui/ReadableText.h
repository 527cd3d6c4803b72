#pragma once

class QWidget;

namespace lexidot {

/// Gives @p window, and the controls in it that do not set their own, text
/// and selection colours that read on the light backgrounds its form
/// description fixes. The theme chooses its text colours for its own
/// backgrounds: a dark theme's white text would stand on light grey and
/// light green here. Menus, hints and message boxes are windows of their
/// own and keep the theme's colours with the theme's backgrounds.
void useTextColoursForLightBackgrounds(QWidget* window);

} // namespace lexidot
