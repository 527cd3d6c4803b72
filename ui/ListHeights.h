#pragma once

// Heights of the result list in pixels. The scale factor is the screen's
// logical dots per inch divided by 96.
namespace lexidot {

/// The height of the list holding one row, set whenever the input text changes.
int oneRowListHeight(float scaleFactor);

/// The largest height the list grows to: that of four suggestions.
int maximumListHeight(float scaleFactor);

/// The height of the list for @p count suggestions, before the largest height cuts it.
int suggestionListHeight(float scaleFactor, int count);

} // namespace lexidot
