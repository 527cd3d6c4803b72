#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The spelling engine behind the window. It is free of Qt so that the
// engines for other platforms can be built without it.
namespace lexidot {

/// Thrown by an engine factory when the engine cannot be reached.
/// caption() and what() are the title and text of the box the user sees,
/// both UTF-8, and must be true for the engine that failed.
class EngineConnectError : public std::runtime_error
{
public:
    EngineConnectError(const std::string& caption, const std::string& message)
        : std::runtime_error(message), m_caption(caption)
    {
    }
    const std::string& caption() const { return m_caption; }

private:
    std::string m_caption;
};

/// Thrown by a check that the engine could not finish and that the user has
/// already been told about (and chose to go on): the window keeps what it has
/// shown so far instead of claiming an answer the engine never gave.
class CheckAbandoned : public std::runtime_error
{
public:
    CheckAbandoned() : std::runtime_error("the spelling check was abandoned") {}
};

/// A connected spelling engine. Destroying it releases the engine.
class SpellEngine
{
public:
    virtual ~SpellEngine() = default;

    /// Whether @p word is spelt correctly. The word is passed as the window
    /// has it; any text is allowed, also empty, blank or very long text.
    virtual bool isCorrect(const std::u16string& word) = 0;

    /// The suggestions for @p word in the engine's own order, possibly none.
    /// Throws CheckAbandoned when the engine could not tell.
    virtual std::vector<std::u16string> suggestions(const std::u16string& word) = 0;
};

/// Connects an engine; throws EngineConnectError when it cannot.
using SpellEngineFactory = std::function<std::unique_ptr<SpellEngine>()>;

} // namespace lexidot
