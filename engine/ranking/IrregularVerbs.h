#pragma once

#include "engine/text/SortedFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexidot {

// The past forms of English verbs that are not made with -ed ("make",
// "made"), so that a verb given a regular ending it does not take
// ("maked", "teached", "runned") finds its own form. Read from WordNet's
// list of irregular verb forms (Debian's wordnet-base), and its index of
// verbs beside it for the pasts that are the verb itself ("set", "cut");
// optional. Like SortedFile, an object serves one thread at a time.
class IrregularVerbs
{
public:
    using Acceptor = std::function<bool(const QString&)>;

    /// The forms in @p path, for an English @p language ("en", "en_GB", ...),
    /// and the verbs of "index.verb" in its folder; empty for any other
    /// language or when the file cannot be read.
    static IrregularVerbs load(const std::string& language, const std::string& path);

    /// Adds @p form as an irregular past of @p base; pasts made by the
    /// regular rules ("stopped" for "stop", "tried" for "try") and present
    /// forms ("has", "lying") are left out.
    void add(std::string_view form, std::string_view base);

    /// The irregular forms of the verb that @p typedLowered gives a regular
    /// past ending ("made" for "maked", "ran" and "run" for "runned").
    QStringList pastFormsFor(const QString& typedLowered) const;

    /// The verbs whose past is the verb itself that @p typedLowered gives a
    /// regular past ending ("set" for "setted", "split" for "splitted"): a
    /// verb of the index that the list has no form of, and none of whose
    /// regular pasts @p accepts.
    QStringList unchangedPastsFor(const QString& typedLowered, const Acceptor& accepts) const;

    bool empty() const { return m_formsOfBase.empty(); }

private:
    std::unordered_map<std::string, std::vector<std::string>> m_formsOfBase; // UTF-8
    SortedFile m_verbIndex;
};

} // namespace lexidot
