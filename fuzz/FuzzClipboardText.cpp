// libFuzzer target: what Paste+Check and Copy make of any clipboard text.
// Besides crashes and sanitizer reports it checks that
// - the cut at a NUL keeps exactly the text before the first NUL;
// - the pasted word is empty exactly when no space follows the leading
//   blanks, and is otherwise the part of the text itself (no copy) that
//   starts after those blanks and ends at the first space after them;
// - the text Paste+Check puts into the input box holds no NUL and is the
//   pasted word or the whole text cut at its NUL;
// - a text is blank exactly when it holds blanks (codes 1 to 32) only;
// - the space suffix is " " exactly when the text holds a space, else "",
//   so a word taken from running text always goes back with its space;
// - no input takes more than 50 ms of processor time.
#include "fuzz/CpuTimeLimit.h"
#include "fuzz/FuzzText.h"
#include "ui/ClipboardText.h"

using lexidot::fuzz::fail;

namespace {

const std::uint8_t* g_data = nullptr;
std::size_t g_size = 0;

void require(bool holds, const char* message)
{
    if (!holds)
        fail(message, g_data, g_size);
}

bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

qsizetype leadingBlanks(QStringView text)
{
    qsizetype count = 0;
    while (count < text.size() && isBlank(text.at(count)))
        ++count;
    return count;
}

void checkCutAtNul(const QString& text, const QString& cut)
{
    const qsizetype nul = text.indexOf(QChar(0));
    require(text.startsWith(cut), "textUpToNul: not the start of the text");
    require(!cut.contains(QChar(0)), "textUpToNul: a NUL is left");
    require(cut.size() == (nul < 0 ? text.size() : nul), "textUpToNul: not cut at the first NUL");
}

void checkPastedWord(QStringView text)
{
    const QStringView word = lexidot::pastedWord(text);
    const qsizetype start = leadingBlanks(text);
    const bool spaceAfterBlanks = text.sliced(start).contains(u' ');
    require(word.isEmpty() != spaceAfterBlanks,
            "pastedWord: empty when a space follows the blanks, or not empty without one");
    if (word.isEmpty())
        return;
    require(word.data() == text.data() + start, "pastedWord: does not start right after the leading blanks");
    require(word.size() >= 2 && !isBlank(word.front()), "pastedWord: no word before the space");
    require(word.indexOf(u' ') == word.size() - 1, "pastedWord: does not end at the first space");
}

void checkBlankText(QStringView text)
{
    require(lexidot::isBlankText(text) == (leadingBlanks(text) == text.size()),
            "isBlankText: not true exactly for a text of blanks only");
}

void checkSpaceSuffix(QStringView text)
{
    const QString suffix = lexidot::spaceSuffix(text);
    require(suffix == (text.contains(u' ') ? QStringLiteral(" ") : QString()),
            "spaceSuffix: not \" \" exactly when a space is held");
}

// What the input box holds after Paste+Check of @p clipboard.
void checkInputText(const QString& clipboard)
{
    const QString cut = lexidot::textUpToNul(clipboard);
    const QStringView word = lexidot::pastedWord(cut);
    const QString input = word.isEmpty() ? cut : word.toString();
    require(!input.contains(QChar(0)), "Paste+Check: a NUL reaches the input box");
    require(cut.startsWith(input) || cut.sliced(leadingBlanks(cut)).startsWith(input),
            "Paste+Check: the input is no part of the clipboard text");
    if (!word.isEmpty()) {
        require(lexidot::spaceSuffix(input) == QStringLiteral(" "),
                "Paste+Check: a word from running text lost its space");
        require(!lexidot::isBlankText(word), "Paste+Check: a word from running text counts as blank");
    }
    checkSpaceSuffix(input);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lexidot::fuzz::reportSlowestInputAtExit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_data = data;
    g_size = size;
    lexidot::fuzz::runWithinCpuTimeLimit("the clipboard text helpers", data, size, [data, size] {
        const QString text = lexidot::fuzz::fuzzText(data, size);
        checkCutAtNul(text, lexidot::textUpToNul(text));
        checkPastedWord(text);
        checkSpaceSuffix(text);
        checkBlankText(text);
        checkInputText(text);
    });
    return 0;
}
