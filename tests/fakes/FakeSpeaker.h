#pragma once

#include "ui/speech/Speaker.h"

#include <QStringList>

#include <memory>

// A speaker for tests: records what it is asked to say, in a log that
// outlives it, and is unavailable for the reason it is given.
struct FakeSpeechLog
{
    QStringList said;
    QString language;
    int probes = 0;
};

class FakeSpeaker : public lexidot::Speaker
{
    Q_OBJECT

public:
    explicit FakeSpeaker(std::shared_ptr<FakeSpeechLog> log, QString reason = {})
        : m_log(std::move(log)), m_reason(std::move(reason))
    {
    }

    QString unavailableReason() const override { return m_reason; }
    void probe() override { ++m_log->probes; }
    void say(const QString& text) override { m_log->said.append(text); }
    void setLanguage(const QString& language) override { m_log->language = language; }

    /// Makes the speaker unavailable for @p reason from now on, as an engine
    /// that fails while it runs does.
    void fail(const QString& reason)
    {
        m_reason = reason;
        emit availabilityChanged();
    }

private:
    std::shared_ptr<FakeSpeechLog> m_log;
    QString m_reason;
};
