#include "ui/ReadableText.h"

#include <QPalette>
#include <QWidget>

namespace lexidot {

namespace {

// Each reads at 4.5:1 or better on the fixed backgrounds, silver (192) the
// darkest of them; the selection keeps a classic navy with white on it.
const QColor Text(0, 0, 0);
const QColor DisabledText(72, 72, 72);
const QColor Selection(0, 0, 128);
const QColor SelectedText(255, 255, 255);

} // namespace

void useTextColoursForLightBackgrounds(QWidget* window)
{
    QPalette palette = window->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, Text);
        palette.setColor(QPalette::Disabled, role, DisabledText);
    }
    palette.setColor(QPalette::Highlight, Selection);
    palette.setColor(QPalette::HighlightedText, SelectedText);
    window->setPalette(palette);
}

} // namespace lexidot
