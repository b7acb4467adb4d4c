/*
 * Expands a written name with braces into separate patterns and matches real names against them.
 * Braces are settled once, during expansion, while the wildcards stay in the text until a name is
 * matched. Both leave captures in the order they were written: a brace stores its value at once,
 * and a wildcard stores an empty string that match fills in later.
 */
#include "platform/art/name_pattern.h"

#include "platform/art/passage.h"

namespace quillan::art {
namespace {

using WildcardTexts = std::vector<std::string_view>;

/// Collects what the wildcards stand for, last first.
bool matchWildcards(std::string_view pattern, std::string_view name, WildcardTexts& texts) {
    // Plain characters must agree one by one up to the first wildcard; the rest is left to the
    // recursion below.
    while (!pattern.empty() && !pattern.starts_with('*') && !pattern.starts_with("%d")) {
        if (!name.starts_with(pattern.front()))
            return false;
        pattern.remove_prefix(1);
        name.remove_prefix(1);
    }
    if (pattern.empty())
        return name.empty();

    const bool numeric = pattern.starts_with("%d");
    const int longest =
        static_cast<int>(std::min(name.size(), numeric ? name.find_first_not_of("0123456789") : name.npos));
    // Tries the longest text first and backs off until the rest fits: "a*b" on "abab" captures
    // "ba". A "%d" needs at least one digit, whereas "*" may stand for nothing.
    for (int length = longest; length >= (numeric ? 1 : 0); --length) {
        if (matchWildcards(pattern.substr(numeric ? 2 : 1), name.substr(length), texts)) {
            // Added only once the rest has matched, so failed attempts leave nothing behind and
            // the last wildcard comes first.
            texts.push_back(name.substr(0, length));
            return true;
        }
    }
    return false;
}

struct Alternative {
    std::string text;
    int capture;
};

// A range such as "3..5" captures the numbers themselves, and a list such as "red,blue" captures
// the positions 1 and 2. A range that runs backwards has no alternatives, so its pattern expands
// to nothing.
std::vector<Alternative> readAlternatives(std::string_view inBraces) {
    std::vector<Alternative> alternatives;
    if (const std::size_t dots = inBraces.find(".."); dots != inBraces.npos) {
        const auto first = toNumber(inBraces.substr(0, dots)), last = toNumber(inBraces.substr(dots + 2));
        if (first && last) {
            for (int number = static_cast<int>(*first); number <= *last; ++number)
                alternatives.push_back({std::to_string(number), number});
            return alternatives;
        }
    }
    for (const std::string_view text : splitAt(inBraces, ','))
        alternatives.push_back({std::string(text), static_cast<int>(alternatives.size()) + 1});
    return alternatives;
}

} // namespace

std::vector<NamePattern> NamePattern::expand(std::string_view written) {
    std::vector<NamePattern> patterns;
    NamePattern().expandInto(patterns, written);
    return patterns;
}

// Uses up this pattern. At a brace, each alternative goes on in a copy that reads the
// alternative's text and all that follows, so later braces multiply: "{1..2}{a,b}" gives 1a, 1b,
// 2a and 2b. A brace that is not closed counts as plain text.
void NamePattern::expandInto(std::vector<NamePattern>& patterns, std::string_view rest) {
    for (; !rest.empty(); rest.remove_prefix(1)) {
        if (const std::size_t close = rest.starts_with('{') ? rest.find('}') : rest.npos; close != rest.npos) {
            for (const Alternative& alternative : readAlternatives(rest.substr(1, close - 1))) {
                NamePattern chosen = *this;
                chosen.captures_.push_back(std::to_string(alternative.capture));
                chosen.expandInto(patterns, alternative.text + std::string(rest.substr(close + 1)));
            }
            return;
        }
        // Holds the wildcard's place among the captures. The "d" after a percent sign is not
        // counted as fixed, so "cup%d" has a fixed length of 3.
        if (rest.starts_with('*') || rest.starts_with("%d"))
            captures_.emplace_back();
        else if (!(rest.starts_with('d') && text_.ends_with('%')))
            ++fixedLength_;
        text_ += rest.front();
    }
    patterns.push_back(std::move(*this));
}

std::optional<NamePattern::Captures> NamePattern::match(std::string_view name) const {
    WildcardTexts texts;
    if (!matchWildcards(text_, name, texts))
        return std::nullopt;
    Captures captures = captures_;
    for (std::string& capture : captures) {
        // Brace captures are never empty, so the empty ones belong to wildcards. Taking texts from
        // the back fills them from left to right: "cup{1,2}_%d" on "cup2_7" gives 2 and 7.
        if (capture.empty()) {
            capture = texts.back();
            texts.pop_back();
        }
    }
    return captures;
}

// Each "*" becomes 1, so "slice%d_*" with 3 gives "slice3_1". The number must not be negative, or
// the result would not match "%d".
std::string NamePattern::sample(int number) const {
    std::string name = text_;
    for (const std::string_view wildcard : {"%d", "*"})
        for (std::size_t at; (at = name.find(wildcard)) != name.npos;)
            name.replace(at, wildcard.size(), std::to_string(wildcard == "*" ? 1 : number));
    return name;
}

} // namespace quillan::art
