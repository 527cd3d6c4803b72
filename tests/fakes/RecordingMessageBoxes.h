#pragma once

#include "ui/MessageBoxes.h"

#include <QList>
#include <QString>

#include <functional>

// Message boxes for tests: records every box instead of showing it, and can
// run a check at the moment a box would be open.
class RecordingMessageBoxes : public lexidot::MessageBoxes
{
public:
    struct Box
    {
        QString kind; // "warning" or "error"
        QString caption;
        QString text;
    };

    void warning(const QString& caption, const QString& text) override
    {
        record(QStringLiteral("warning"), caption, text);
    }
    void error(const QString& caption, const QString& text) override { record(QStringLiteral("error"), caption, text); }

    QList<Box> boxes;
    std::function<void(const Box&)> whileOpen;

private:
    void record(const QString& kind, const QString& caption, const QString& text)
    {
        boxes.append({kind, caption, text});
        if (whileOpen)
            whileOpen(boxes.last());
    }
};
