#include "ui/speech/QtSpeaker.h"

#include <QTextToSpeech>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace lexidot {

namespace {

// An engine's thread can still be running when the process ends by exit()
// (Qt's X11 platform calls it when the display is gone): the static objects
// of Qt and of the engine's plugin would then be destroyed under it, and the
// process hang or crash. The handler is registered once the engine is made,
// so it runs before the static destructors registered until then, and ends
// the engine and its thread first.
std::atomic<QtSpeaker*> speakerWithEngine{nullptr};

void endEngineAtExit()
{
    if (QtSpeaker* speaker = speakerWithEngine.exchange(nullptr))
        speaker->endEngine();
}

bool works(const QTextToSpeech& engine)
{
    return engine.state() != QTextToSpeech::Error && engine.errorReason() == QTextToSpeech::ErrorReason::NoError;
}

} // namespace

QtSpeaker::QtSpeaker(QObject* parent) : Speaker(parent) {}

QtSpeaker::~QtSpeaker()
{
    QtSpeaker* self = this;
    speakerWithEngine.compare_exchange_strong(self, nullptr);
    endEngine();
}

QString QtSpeaker::unavailableReason() const
{
    return m_reason;
}

void QtSpeaker::probe()
{
    if (m_probed)
        return;
    m_probed = true;
    // Reads the plugins' descriptions only; no engine is loaded.
    if (QTextToSpeech::availableEngines().isEmpty())
        becomeUnavailable(tr("No Speech Engine Installed"));
}

void QtSpeaker::say(const QString& text)
{
    if (text.isEmpty() || !startEngine())
        return;
    // Stopping only our own words: speech-dispatcher's stop silences every
    // program's, a screen reader's too.
    if (m_engine->state() == QTextToSpeech::Speaking)
        m_engine->stop();
    m_engine->say(text);
}

void QtSpeaker::setLanguage(const QString& language)
{
    m_language = language;
    if (m_engine)
        chooseVoice(*m_engine);
}

void QtSpeaker::endEngine()
{
    // Only the thread that made the engine may end it; on any other, the
    // process ends with the engine as it is.
    if (m_engine && m_engine->thread() == QThread::currentThread()) {
        delete m_engine;
        m_engine = nullptr;
    }
}

bool QtSpeaker::startEngine()
{
    probe();
    if (!m_reason.isEmpty())
        return false;
    if (m_engine)
        return true;
    m_engine = firstWorkingEngine();
    if (!m_engine)
        return false;
    speakerWithEngine = this;
    std::atexit(endEngineAtExit);
    connect(m_engine, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason, const QString& message) {
        becomeUnavailable(tr("Speech Engine Not Working: %1").arg(message));
    });
    chooseVoice(*m_engine);
    return m_reason.isEmpty();
}

// Qt's choice first, the engine of the highest priority; then the others.
// Where none works, the first one's failure is the one to tell.
QTextToSpeech* QtSpeaker::firstWorkingEngine()
{
    auto* engine = new QTextToSpeech(this);
    const QString firstFailure = engine->errorString();
    QStringList others = QTextToSpeech::availableEngines();
    others.removeAll(engine->engine());
    while (!works(*engine) && !speaksWithDictionaryVoice(*engine)) {
        delete engine;
        if (others.isEmpty()) {
            becomeUnavailable(tr("Speech Engine Not Working: %1").arg(firstFailure));
            return nullptr;
        }
        engine = new QTextToSpeech(others.takeFirst(), this);
    }
    return engine;
}

// speech-dispatcher's engine gives up when it has no voice for the user's
// locale ("C" has none), though it may have one for the dictionary's language.
bool QtSpeaker::speaksWithDictionaryVoice(QTextToSpeech& engine) const
{
    return engine.errorReason() == QTextToSpeech::ErrorReason::Configuration && chooseVoice(engine);
}

// Where the engine has no voice for the language, its own choice of voice stays.
bool QtSpeaker::chooseVoice(QTextToSpeech& engine) const
{
    if (m_language.isEmpty())
        return false;
    const QLocale wanted = dictionaryLocale(m_language);
    const QList<QLocale> offered = engine.availableLocales();
    QLocale chosen = wanted;
    if (!offered.contains(wanted)) {
        const auto sameLanguage = std::find_if(offered.begin(), offered.end(), [&wanted](const QLocale& locale) {
            return locale.language() == wanted.language();
        });
        if (sameLanguage == offered.end())
            return false;
        chosen = *sameLanguage;
    }
    engine.setLocale(chosen);
    return engine.locale() == chosen;
}

void QtSpeaker::becomeUnavailable(const QString& reason)
{
    if (m_reason == reason)
        return;
    m_reason = reason;
    emit availabilityChanged();
}

QLocale dictionaryLocale(const QString& language)
{
    return QLocale(language.section(QLatin1Char('-'), 0, 0));
}

} // namespace lexidot
