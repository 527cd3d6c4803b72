#pragma once

#include <QThreadPool>

#include <array>
#include <future>
#include <memory>
#include <string>

struct AspellCanHaveError;
struct AspellConfig;
struct AspellDocumentChecker;
struct AspellSpeller;

namespace lexidot {

// A loaded Aspell dictionary: the speller, and the document checker that
// splits text into words the way the dictionary does.
//
// Aspell keeps memory from every suggestion search for as long as its
// speller lives (about 7 KB a search, without bound), and frees it all when
// the speller goes. So the session loads the dictionary anew, from the same
// settings and personal word list, after every suggestionsPerSpeller
// searches. A load takes about 1.5 ms, but reads the personal word list
// again, which for a million words takes seconds: it runs on another thread,
// and the old speller answers until the new one is ready. The old one is
// freed on another thread too, and its memory given back to the system.
class AspellSession
{
public:
    static constexpr int suggestionsPerSpeller = 200;

    enum class PersonalWords { Read, LeftOut };

    /// Loads the dictionary for @p language; an empty @p homeDir leaves
    /// the personal word list where Aspell itself keeps it, and LeftOut
    /// loads the dictionary without it. Throws EngineConnectError when the
    /// dictionary cannot be loaded.
    AspellSession(const std::string& language, const std::string& homeDir,
                  PersonalWords personalWords = PersonalWords::Read);
    ~AspellSession();
    AspellSession(const AspellSession&) = delete;
    AspellSession& operator=(const AspellSession&) = delete;

    // Valid until the next call of beforeSuggestionSearch().
    AspellSpeller* speller() const { return m_speller.get(); }
    AspellDocumentChecker* checker() const { return m_checker.get(); }

    /// To be called before each suggestion search: renews the speller when due.
    void beforeSuggestionSearch();

    /// Waits for a renewal under way, if any, and puts the new speller in
    /// place. The program never waits so, since the old speller answers
    /// until the new one is ready; a test that follows a renewal does.
    void finishRenewal();
    /// How many times the speller has been replaced by a renewed one.
    int renewals() const { return m_renewals; }

private:
    struct Deleter
    {
        void operator()(AspellConfig* config) const;
        void operator()(AspellSpeller* speller) const;
        void operator()(AspellDocumentChecker* checker) const;
    };
    // Throws EngineConnectError, leaving the session as it was.
    void load();
    // Makes the checker of a speller that loaded, and puts both in place.
    void adopt(AspellCanHaveError* made);
    void adoptRenewalWhenReady();
    // Throws EngineConnectError when the dictionary crashes or hangs a child
    // process that loads and uses it; another failure is left to load().
    void tryInChildProcess();

    std::string m_language;
    std::unique_ptr<AspellConfig, Deleter> m_config;
    // The checker refers to the speller, so it is declared after it and goes first.
    std::unique_ptr<AspellSpeller, Deleter> m_speller;
    std::unique_ptr<AspellDocumentChecker, Deleter> m_checker;
    int m_searches = 0;
    int m_renewals = 0;
    // A speller being loaded on another thread, or nothing.
    std::future<AspellCanHaveError*> m_renewal;
    // The speller that a renewal replaced, being freed on another thread.
    std::future<void> m_disposal;
    // The threads that load the renewed spellers, in turn.
    std::array<QThreadPool, 2> m_loaders;
    int m_nextLoader = 0;
};

} // namespace lexidot
