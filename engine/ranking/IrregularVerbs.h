#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexidot {

// The past forms of English verbs that are not made with -ed ("make",
// "made"), so that a verb given a regular ending it does not take
// ("maked", "teached", "runned") finds its own form. Read from WordNet's
// list of irregular verb forms (Debian's wordnet-base); optional.
class IrregularVerbs
{
public:
    /// The forms in @p path, for an English @p language ("en", "en_GB", ...);
    /// empty for any other language or when the file cannot be read.
    static IrregularVerbs load(const std::string& language, const std::string& path);

    /// Adds @p form as an irregular past of @p base; pasts made by the
    /// regular rules ("stopped" for "stop", "tried" for "try") and present
    /// forms ("has", "lying") are left out.
    void add(std::string_view form, std::string_view base);

    /// The irregular forms of the verb that @p typedLowered gives a regular
    /// past ending ("made" for "maked", "ran" and "run" for "runned").
    QStringList pastFormsFor(const QString& typedLowered) const;

    bool empty() const { return m_formsOfBase.empty(); }

private:
    std::unordered_map<std::string, std::vector<std::string>> m_formsOfBase; // UTF-8
};

} // namespace lexidot
