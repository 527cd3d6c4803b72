#pragma once

#include "ui/speech/Speaker.h"

#include <QLocale>

class QTextToSpeech;

namespace lexidot {

// Speech through Qt's text-to-speech engines: speech-dispatcher's where it
// answers, else the next engine that works. Nothing is loaded before the
// first word is said, as an engine can take a while to start (speech-dispatcher
// is started on demand) and runs a thread of its own. The voice speaks the
// dictionary's language where the engine has one for it.
class QtSpeaker : public Speaker
{
    Q_OBJECT

public:
    explicit QtSpeaker(QObject* parent = nullptr);
    ~QtSpeaker() override;

    QString unavailableReason() const override;
    void probe() override;
    void say(const QString& text) override;
    void setLanguage(const QString& language) override;

    /// Ends the engine and its thread; the process is ending under it.
    void endEngine();

private:
    bool startEngine();
    QTextToSpeech* firstWorkingEngine();
    bool speaksWithDictionaryVoice(QTextToSpeech& engine) const;
    bool chooseVoice(QTextToSpeech& engine) const;
    void becomeUnavailable(const QString& reason);

    QTextToSpeech* m_engine = nullptr;
    QString m_reason;
    QString m_language;
    bool m_probed = false;
};

/// The locale of an Aspell dictionary name: "de_DE" and "de_DE-neu" give
/// German in Germany, "en" English.
QLocale dictionaryLocale(const QString& language);

} // namespace lexidot
