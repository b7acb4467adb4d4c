/*
 * Cuts the text of an art table into statements, words and numbers. A passage is a view into its
 * file's text, so cutting one copies nothing, and the view's address alone is enough to find the
 * line for an error message. Passages must therefore point into `file->text`, and the file must
 * outlive them. Statements are split first, by a search that steps over quotes and brackets; their
 * blocks stay uncut until they are split in turn.
 */
#include "platform/art/passage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/art/art_tables.h"

namespace quillan::art {

Passage Passage::part(std::size_t from, std::size_t count) const {
    // Clamped because `substr` throws when it starts past the end; here that gives an empty
    // passage that still has a place.
    return {file, text.substr(std::min(from, text.size()), count)};
}

Passage Passage::trimmed() const {
    std::string_view rest = text;
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    return {file, rest};
}

std::string Passage::place() const {
    return file->path + ":" + std::to_string(1 + std::count(file->text.data(), text.data(), '\n'));
}

void Passage::fail(std::string_view message) const {
    throw ArtError(place() + ": " + std::string(message));
}

std::size_t Passage::findOutside(std::string_view marks, std::size_t from) const {
    int depth = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        // Tested before the brackets are counted, so a mark may itself be a bracket: `{` is found
        // before it opens a level, and `}` before it closes one.
        if (depth == 0 && marks.find(c) != marks.npos)
            return at;
        if (c == '"') {
            // A quote has to close on its own line. A line break or the end of the text reached
            // first is an error, reported where the quote opens.
            const std::size_t close = text.find_first_of("\"\n", at + 1);
            if (close == text.npos || text[close] != '"')
                part(at).fail("a quote is not closed");
            at = close;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && --depth < 0) {
            part(at).fail("a bracket closes nothing");
        }
    }
    // Reached only when no mark was found at the outer level.
    if (depth > 0)
        part(from).fail("a bracket is not closed");
    return text.npos;
}

// "a b; c { d }" gives the head "a b" with an empty block, then the head "c" with the block " d ".
// Semicolons and line breaks within brackets or quotes split nothing.
std::vector<Statement> splitStatements(Passage body) {
    std::vector<Statement> statements;
    for (std::size_t from = 0; from < body.text.size();) {
        // The search gives npos for the last statement, which `min` turns into the end of the
        // text.
        std::size_t end = std::min(body.findOutside(";\n{", from), body.text.size());
        Statement statement{body.part(from, end - from).trimmed(), body.part(end, 0)};
        if (body.part(end).text.starts_with('{')) {
            // Starts after the opening brace, so nested pairs cancel out and the first `}` at the
            // outer level is the partner.
            const std::size_t close = body.findOutside("}", end + 1);
            if (close == body.text.npos || statement.head.text.empty())
                body.part(end).fail("a block needs a word before it on its line, and a closing brace");
            statement.block = body.part(end + 1, close - end - 1);
            end = close;
        }
        // Blank lines and doubled semicolons leave empty heads, which are dropped.
        if (!statement.head.text.empty())
            statements.push_back(statement);
        from = end + 1;
    }
    return statements;
}

std::vector<Word> splitWords(std::string_view text) {
    std::vector<Word> words;
    bool inWord = false, inQuotes = false;
    for (const char c : text) {
        if (isBlank(c) && !inQuotes) {
            inWord = false;
            continue;
        }
        // A word is made at its first character, even if that is a quote, so `""` gives an empty
        // quoted word. A quote further in joins blanks to the word but does not mark it: `a"b c"`
        // is one word, "ab c", not quoted.
        if (!inWord)
            words.push_back({.quoted = c == '"'});
        inWord = true;
        if (c == '"')
            inQuotes = !inQuotes;
        else
            words.back().text += c;
    }
    return words;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    // The rest is added even when empty, so there is always one part more than there are
    // separators: "a,,b" gives "a", "" and "b".
    parts.push_back(text);
    return parts;
}

std::optional<float> toNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Turns down leftovers such as the "p" of "12p", numbers out of range, and the "inf" and "nan"
    // that `from_chars` accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace quillan::art
