#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lexidot {

// A word's meaning in a few words: "adverb", "in or at that place".
struct WordMeaning
{
    QString partOfSpeech;
    QString definition;
};

// What the window tells about a word beside its spelling: what it means,
// and which other words are often confused with it.
class WordNotes
{
public:
    virtual ~WordNotes() = default;

    /// The meaning of @p word as the list shows it (any case, a typographic
    /// apostrophe), or nothing when no dictionary has it.
    virtual std::optional<WordMeaning> meaning(const QString& word) const = 0;

    /// The correct words often confused with @p word; empty when it is in no
    /// such set, or while the sets are still being made (see setsReady()).
    virtual QStringList confusedWith(const QString& word) const = 0;

    /// Whether confusedWith() answers for good; until then it may leave words out.
    virtual bool setsReady() const = 0;
};

} // namespace lexidot
