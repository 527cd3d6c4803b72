#pragma once

#include "ui/MessageBoxes.h"

namespace lexidot {

// The message boxes as the user sees them.
class QtMessageBoxes : public MessageBoxes
{
public:
    void warning(const QString& caption, const QString& text) override;
    void error(const QString& caption, const QString& text) override;
};

} // namespace lexidot
