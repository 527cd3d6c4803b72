#pragma once

#include "engine/notes/CommonWords.h"
#include "engine/notes/ConfusableSets.h"
#include "engine/notes/Gcide.h"
#include "engine/notes/Meanings.h"
#include "engine/notes/WordNet.h"
#include "engine/notes/WordNotes.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace lexidot {

// Where the notes' dictionaries lie.
struct NotesData
{
    std::string wordNetFolder = WordNet::defaultFolder;
    std::string gcideFolder = Gcide::defaultFolder;
    ConfusableData confusables;
};

// The notes from Debian's packaged data: meanings from WordNet, and from
// GCIDE for the function words WordNet leaves out; the confusable sets from
// scowl and the CMU lexicon, made on a thread of their own when first asked
// for, which touches nothing but its own data, so that the process may end
// at any moment while it runs. Meanings are looked up when asked, read from
// the files; nothing else is loaded.
class PackagedNotes : public WordNotes
{
public:
    explicit PackagedNotes(NotesData data = {});
    ~PackagedNotes() override;

    std::optional<WordMeaning> meaning(const QString& word) const override;
    QStringList confusedWith(const QString& word) const override;
    bool setsReady() const override;

    /// Waits for the confusable sets and returns them (for the benchmark and the tests).
    const ConfusableSets& waitForSets();

private:
    void startSets() const;

    NotesData m_data;
    Meanings m_meanings;
    // The builder's own, which tells a contraction from a possessive.
    mutable std::unique_ptr<Meanings> m_builderMeanings;
    mutable ConfusableSets m_sets;
    mutable std::atomic<bool> m_setsReady = false;
    mutable std::thread m_builder;
};

/// The notes for the dictionary language @p language ("en_US"): English
/// only; nothing for another language, so that no empty notes show.
std::unique_ptr<WordNotes> notesForLanguage(const std::string& language);

} // namespace lexidot
