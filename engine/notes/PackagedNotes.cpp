#include "engine/notes/PackagedNotes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lexidot {

namespace {

// The word as the dictionaries write it: lower case, a straight apostrophe, single spaces.
std::string dictionaryForm(const QString& word)
{
    QString form = word.simplified().toLower();
    form.replace(QChar(0x2019), QLatin1Char('\''));
    return form.toStdString();
}

} // namespace

PackagedNotes::PackagedNotes(NotesData data)
    : m_data(std::move(data)), m_meanings(m_data.wordNetFolder, m_data.gcideFolder)
{
}

// The sets are made when first asked for, on their thread: a session that
// never checks a correct word never makes them.
void PackagedNotes::startSets() const
{
    if (m_builder.joinable() || setsReady())
        return;
    m_builderMeanings = std::make_unique<Meanings>(m_data.wordNetFolder, m_data.gcideFolder);
    m_builder = std::thread([this, confusables = m_data.confusables] {
        try {
            const Meanings& meanings = *m_builderMeanings;
            m_sets = loadConfusableSets(
                confusables, [&meanings](std::string_view word) { return meanings.isContractionOfIs(word); });
        } catch (...) {
            // Out of memory: no sets, and the meanings go on.
        }
        // Its files are not needed any more.
        m_builderMeanings.reset();
#ifdef __GLIBC__
        // The lexicon and the keys were freed, in this thread's own arena; give the pages back.
        malloc_trim(0);
#endif
        m_setsReady.store(true, std::memory_order_release);
    });
}

PackagedNotes::~PackagedNotes()
{
    if (m_builder.joinable())
        m_builder.join();
}

bool PackagedNotes::setsReady() const
{
    return m_setsReady.load(std::memory_order_acquire);
}

const ConfusableSets& PackagedNotes::waitForSets()
{
    startSets();
    if (m_builder.joinable())
        m_builder.join();
    return m_sets;
}

std::optional<WordMeaning> PackagedNotes::meaning(const QString& word) const
{
    const std::string form = dictionaryForm(word);
    // A whole sentence or a pasted page has no meaning to look up.
    if (form.empty() || form.size() > 64)
        return std::nullopt;
    const std::optional<Sense> sense = m_meanings.senseOf(form);
    if (!sense)
        return std::nullopt;
    return WordMeaning{QString::fromStdString(sense->partOfSpeech), QString::fromStdString(sense->definition)};
}

QStringList PackagedNotes::confusedWith(const QString& word) const
{
    if (!setsReady()) {
        startSets();
        return {};
    }
    QStringList others;
    for (const std::string& other : m_sets.othersOf(dictionaryForm(word)))
        others << QString::fromStdString(other);
    return others;
}

std::unique_ptr<WordNotes> notesForLanguage(const std::string& language)
{
    const bool english =
        language.starts_with("en") && (language.size() == 2 || language[2] == '_' || language[2] == '-');
    if (!english)
        return nullptr;
    return std::make_unique<PackagedNotes>();
}

} // namespace lexidot
