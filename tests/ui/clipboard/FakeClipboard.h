#pragma once

#include "ui/clipboard/Clipboard.h"

// A clipboard that holds a given text, none, or one whose owner does not
// hand it over in time, and counts how often it is read.
class FakeClipboard : public lexidot::Clipboard
{
public:
    enum class Holds { Text, NoText, Unreadable };

    explicit FakeClipboard(Holds holds, QString text = {}) : m_holds(holds), m_text(std::move(text)) {}
    bool holdsText() override { return m_holds == Holds::Text; }
    std::optional<QString> text() override
    {
        ++reads;
        if (m_holds == Holds::Unreadable)
            throw lexidot::ClipboardUnreadable();
        return m_holds == Holds::Text ? std::optional(m_text) : std::nullopt;
    }
    void setText(const QString& text) override
    {
        m_holds = Holds::Text;
        m_text = text;
    }

    int reads = 0;

private:
    Holds m_holds;
    QString m_text;
};
