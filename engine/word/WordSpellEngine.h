#pragma once

#include "engine/SpellEngine.h"
#include "engine/word/Automation.h"
#include "engine/word/CallGuard.h"
#include "engine/word/Question.h"

#include <memory>
#include <optional>

namespace lexidot::word {

/// The spelling engine of a private word processor instance: holds its application and one scratch
/// document from the connect until destruction, which releases the document and asks the server to quit.
class WordSpellEngine final : public SpellEngine
{
public:
    /// Creates the server's application object, minimizes and hides it and adds the scratch document.
    /// Throws whatever ended the sequence, after releasing what it had obtained.
    static std::unique_ptr<WordSpellEngine> connect(std::shared_ptr<Automation> automation,
                                                    std::shared_ptr<Question> question);
    ~WordSpellEngine() override;

    bool isCorrect(const std::u16string& word) override;
    std::vector<std::u16string> suggestions(const std::u16string& word) override;

private:
    WordSpellEngine(std::shared_ptr<Automation> automation, std::shared_ptr<Question> question);

    void connectApplication();
    void hideApplication();
    void addScratchDocument();
    void requireApplication(const char* file, int line);
    std::optional<std::u16string> suggestionName(SpellingSuggestions& suggestions, std::int32_t index);

    // Declared first so that they outlive the references below.
    std::shared_ptr<Automation> m_automation;
    std::shared_ptr<Question> m_question;
    CallGuard m_guard;
    Ref<Application> m_application;
    Ref<Document> m_document;
};

} // namespace lexidot::word
