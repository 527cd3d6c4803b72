#pragma once

#include <string>
#include <vector>

// The fake word processor's own small dictionary, so that a test of the whole
// program sees answers it can predict.
namespace fakeserver {

/// True when @p word is one of the list's words, exactly.
bool isListed(const std::wstring& word);

/// The list's words within two edits of @p word (a letter added, dropped,
/// changed, or two neighbours swapped), closest first, ties in list order.
std::vector<std::wstring> wordsNear(const std::wstring& word);

} // namespace fakeserver
