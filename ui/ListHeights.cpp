#include "ui/ListHeights.h"

#include <cmath>

namespace lexidot {

namespace {

// A row takes 14 pixels at 96 dpi; the list's frame and margin add the rest.
constexpr float RowPitch = 14.0f;
constexpr float RoundingAddend = 0.5f;
constexpr int MostRowsShown = 4;
constexpr int OneRowExtra = 4;
constexpr int SuggestionsExtra = 3;

// The products are formed in double precision from the single-precision
// operands and are never negative, so truncation after the addend rounds half up.
int roundHalfUp(double pixels)
{
    return static_cast<int>(std::trunc(pixels + RoundingAddend));
}

} // namespace

int oneRowListHeight(float scaleFactor)
{
    return roundHalfUp(static_cast<double>(RowPitch) * scaleFactor) + OneRowExtra;
}

int maximumListHeight(float scaleFactor)
{
    return suggestionListHeight(scaleFactor, MostRowsShown);
}

int suggestionListHeight(float scaleFactor, int count)
{
    return roundHalfUp(static_cast<double>(scaleFactor) * RowPitch * count) + SuggestionsExtra;
}

} // namespace lexidot
