#include "engine/aspell/AspellSession.h"

#include "engine/SpellEngine.h"
#include "engine/aspell/AspellLanguage.h"
#include "engine/aspell/AspellUserConfig.h"
#include "engine/aspell/DictionaryProbe.h"

#include <QCoreApplication>
#include <QString>

#include <aspell.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lexidot {

namespace {

// Aspell reads no personal word list when the one it is given is missing.
constexpr const char* noPersonalWordList = "/nonexistent/lexidot.pws";

EngineConnectError connectError(const QString& message)
{
    const QString caption = QCoreApplication::translate("lexidot::AspellEngine", "Spelling Engine Error");
    return EngineConnectError(caption.toStdString(), message.toStdString());
}

EngineConnectError noDictionaryError(const std::string& language)
{
    const QString text =
        QCoreApplication::translate("lexidot::AspellEngine", "Cannot locate a spelling dictionary for %1");
    return connectError(text.arg(QString::fromStdString(language)));
}

EngineConnectError damagedDictionaryError(const std::string& language)
{
    const QString text = QCoreApplication::translate(
        "lexidot::AspellEngine", "The spelling dictionary for %1 is damaged: reinstall its package");
    return connectError(text.arg(QString::fromStdString(language)));
}

EngineConnectError unusableFileError(const UnusableAspellFile& file)
{
    const QString path = QString::fromStdString(file.path);
    if (file.fault == RegularFile::Fault::TooLarge)
        return connectError(
            QCoreApplication::translate("lexidot::AspellEngine", "Cannot read %1: it is larger than %2 MB")
                .arg(path)
                .arg(file.maxBytes >> 20));
    return connectError(
        QCoreApplication::translate("lexidot::AspellEngine", "Cannot read %1: it is not a regular file").arg(path));
}

// glibc keeps freed memory for the process to allocate again, and gives
// back only what lies at the top of its heaps. A speller is millions of small
// blocks, allocated among those of the speller that replaces it, so after
// each renewal tens of megabytes more stayed resident (150 MB grew to 430 MB
// over five renewals with a million words) until the memory is trimmed. The
// trim takes some 20 ms then, during which an allocation on another thread
// may wait for it.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool isMissingDictionary(const AspellError* error)
{
    return aspell_error_is_a(error, aerror_unknown_language) || aspell_error_is_a(error, aerror_no_wordlist_for_lang)
           || aspell_error_is_a(error, aerror_language_not_supported);
}

// Why a speller or document checker could not be made. Aspell's own text
// names its files and options, which tells the user nothing when a
// dictionary is missing, and is the one thing that helps otherwise: the
// user's Aspell settings (ASPELL_CONF, the personal configuration file) are
// wrong, or a file such as the personal word list is not in its format or is
// of another language, which the user can only mend knowing which file.
EngineConnectError loadError(AspellCanHaveError* failed, const std::string& language)
{
    const AspellError* error = aspell_error(failed);
    const bool settings = aspell_error_is_a(error, aerror_config);
    const bool missing = isMissingDictionary(error);
    const QString aspellText = QString::fromUtf8(aspell_error_message(failed));
    delete_aspell_can_have_error(failed);
    if (settings)
        return connectError(
            QCoreApplication::translate("lexidot::AspellEngine", "Cannot use the Aspell settings: %1").arg(aspellText));
    if (missing)
        return noDictionaryError(language);
    return connectError(
        QCoreApplication::translate("lexidot::AspellEngine", "Cannot use the spelling dictionary for %1: %2")
            .arg(QString::fromStdString(language), aspellText));
}

} // namespace

void AspellSession::Deleter::operator()(AspellConfig* config) const
{
    delete_aspell_config(config);
}

void AspellSession::Deleter::operator()(AspellSpeller* speller) const
{
    delete_aspell_speller(speller);
}

void AspellSession::Deleter::operator()(AspellDocumentChecker* checker) const
{
    delete_aspell_document_checker(checker);
}

AspellSession::AspellSession(const std::string& language, const std::string& homeDir, PersonalWords personalWords)
    : m_language(language), m_config(new_aspell_config())
{
    AspellConfig* config = m_config.get();
    // The filter mode is set too, so that one the user chose for an editor
    // (TeX, HTML) does not decide which parts of a pasted text are words;
    // the URL filter passes over web and mail addresses.
    bool ok = aspell_config_replace(config, "lang", language.c_str())
              && aspell_config_replace(config, "sug-mode", "normal")
              && aspell_config_replace(config, "encoding", "utf-8") && aspell_config_replace(config, "mode", "url");
    if (ok && !homeDir.empty())
        ok = aspell_config_replace(config, "home-dir", homeDir.c_str());
    if (ok && personalWords == PersonalWords::LeftOut)
        ok = aspell_config_replace(config, "personal", noPersonalWordList);
    if (!ok)
        throw noDictionaryError(language);
    // Aspell reads these files whole, on this thread, whatever they are.
    const LanguageEnvironment environment = languageEnvironmentFromProcess();
    if (const auto unusable = unusableAspellFile(environment.aspellConf, homeDir.empty() ? environment.home : homeDir))
        throw unusableFileError(*unusable);
    tryInChildProcess();
    load();
    for (QThreadPool& loader : m_loaders) {
        loader.setMaxThreadCount(1);
        loader.setExpiryTimeout(-1);
    }
}

void AspellSession::tryInChildProcess()
{
    using namespace std::chrono_literals;
    // The child tries the dictionary, not the user's word list: a list of a
    // million words takes seconds to read, and the program's own load reads
    // it anyway. A check and a search of a loaded dictionary take a
    // millisecond, so one that has not answered in seconds never will.
    const auto load = [this] {
        aspell_config_replace(m_config.get(), "personal", noPersonalWordList);
        this->load();
    };
    const auto use = [this] {
        aspell_speller_check(m_speller.get(), "the", 3);
        aspell_speller_suggest(m_speller.get(), "teh", 3);
    };
    if (DictionaryProbe::run(load, use, 30s, 3s) == DictionaryProbe::Outcome::Damaged)
        throw damagedDictionaryError(m_language);
}

AspellSession::~AspellSession()
{
    if (m_renewal.valid())
        delete_aspell_can_have_error(m_renewal.get());
}

void AspellSession::load()
{
    AspellCanHaveError* made = new_aspell_speller(m_config.get());
    if (aspell_error_number(made) != 0)
        throw loadError(made, m_language);
    adopt(made);
}

void AspellSession::adopt(AspellCanHaveError* made)
{
    std::unique_ptr<AspellSpeller, Deleter> speller(to_aspell_speller(made));
    made = new_aspell_document_checker(speller.get());
    if (aspell_error_number(made) != 0)
        throw loadError(made, m_language);
    m_checker.reset();
    m_speller = std::move(speller);
    m_checker.reset(to_aspell_document_checker(made));
}

void AspellSession::beforeSuggestionSearch()
{
    adoptRenewalWhenReady();
    if (++m_searches <= suggestionsPerSpeller || m_renewal.valid())
        return;
    // The speller copies its settings, so the thread has a copy of its own.
    std::unique_ptr<AspellConfig, Deleter> settings(aspell_config_clone(m_config.get()));
    auto renewal = std::make_shared<std::packaged_task<AspellCanHaveError*()>>(
        [settings = std::move(settings)] { return new_aspell_speller(settings.get()); });
    m_renewal = renewal->get_future();
    // glibc gives each thread a heap (arena) of its own, and a new thread
    // the heap of one that ended: a speller loaded on a new thread each time
    // was made among the blocks of the speller it was to replace, and their
    // holes stayed resident. Two threads kept for the session and taken in
    // turn load each speller into the heap that the one before the last
    // has left empty.
    m_loaders[m_nextLoader].start([renewal] { (*renewal)(); });
    m_nextLoader = 1 - m_nextLoader;
}

void AspellSession::finishRenewal()
{
    if (m_renewal.valid())
        m_renewal.wait();
    adoptRenewalWhenReady();
}

void AspellSession::adoptRenewalWhenReady()
{
    using namespace std::chrono_literals;
    if (!m_renewal.valid() || m_renewal.wait_for(0s) != std::future_status::ready)
        return;
    AspellCanHaveError* made = m_renewal.get();
    if (aspell_error_number(made) != 0) {
        // The dictionary went away while the program ran: keep the speller
        // that works, and try again after the next searches.
        delete_aspell_can_have_error(made);
        return;
    }
    std::unique_ptr<AspellDocumentChecker, Deleter> oldChecker = std::move(m_checker);
    std::unique_ptr<AspellSpeller, Deleter> oldSpeller = std::move(m_speller);
    try {
        adopt(made);
    } catch (const EngineConnectError&) {
        m_checker = std::move(oldChecker);
        m_speller = std::move(oldSpeller);
        return;
    }
    m_searches = 1;
    ++m_renewals;
    // Freeing a speller with a large word list takes as long as its millions
    // of entries: that too happens off this thread, after the freeing before
    // it, which this thread does not wait for.
    m_disposal = std::async(std::launch::async, [previous = std::move(m_disposal), checker = std::move(oldChecker),
                                                 speller = std::move(oldSpeller)]() mutable {
        if (previous.valid())
            previous.get();
        checker.reset();
        speller.reset();
        returnFreedMemory();
    });
}

} // namespace lexidot
