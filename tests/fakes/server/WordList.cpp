/*
 * Answers spelling questions from a fixed list: a word is right when it equals an entry, case
 * included, and suggestions are the entries close enough by edit distance.
 */
#include "WordList.h"

#include <algorithm>
#include <array>

namespace fakeserver {

namespace {

constexpr std::array<const wchar_t*, 15> kWords{L"the", L"cat",  L"hello", L"world", L"help", L"hell", L"held", L"tea",
                                                L"ten", L"then", L"they",  L"word",  L"sat",  L"hat",  L"mat"};
constexpr size_t kMostEdits = 2;

// Edits between @p a and @p b, a swap of two neighbours counting as one.
size_t editDistance(const std::wstring& a, const std::wstring& b)
{
    // d[i][j] holds the edits between the first i characters of a and the first j of b; row 0 and
    // column 0 compare with an empty text.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // For "teh" and "the" at i = j = 3 this takes d[1][1] + 1 = 1, where two changed
            // letters would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

bool isListed(const std::wstring& word)
{
    return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

std::vector<std::wstring> wordsNear(const std::wstring& word)
{
    std::vector<std::pair<size_t, std::wstring>> near;
    for (const wchar_t* listed : kWords) {
        const size_t edits = editDistance(word, listed);
        if (edits <= kMostEdits)
            near.emplace_back(edits, listed);
    }
    // Must be stable to keep list order among ties: "teh" gives the, tea, ten (1 edit), then, they
    // (2).
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::wstring> words;
    for (auto& [edits, listed] : near)
        words.push_back(std::move(listed));
    return words;
}

} // namespace fakeserver
