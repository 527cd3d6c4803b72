#pragma once

#include "ui/MessageBoxes.h"

#include <QString>

#include <cstdio>

namespace lexidot::bench {

// A benchmark has nobody to answer a box; what it would have said goes to standard error.
class PrintedBoxes : public MessageBoxes
{
public:
    void warning(const QString& caption, const QString& text) override { print(caption, text); }
    void error(const QString& caption, const QString& text) override { print(caption, text); }

private:
    static void print(const QString& caption, const QString& text)
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    }
};

} // namespace lexidot::bench
