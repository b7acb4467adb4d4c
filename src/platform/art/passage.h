#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillan::art {

struct ArtFile;

/// A fault in an art table. Its message begins with "file:line: ".
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A stretch of an art table's text, which is read only when it is needed.
struct Passage {
    const ArtFile* file = nullptr;
    std::string_view text;

    Passage part(std::size_t from, std::size_t count = std::string_view::npos) const;
    Passage trimmed() const;
    /// "file:line".
    std::string place() const;
    [[noreturn]] void fail(std::string_view message) const;
    /// The first of the `marks` that stands outside quotes and brackets, or npos.
    std::size_t findOutside(std::string_view marks, std::size_t from = 0) const;
};

/// `head { block }`, or a head alone.
struct Statement {
    Passage head;
    Passage block;
};

std::vector<Statement> splitStatements(Passage body);

struct Word {
    std::string text;
    /// It began with a quote. No quotes are left in the text.
    bool quoted = false;
};

std::vector<Word> splitWords(std::string_view text);
std::vector<std::string_view> splitAt(std::string_view text, char separator);
/// Nothing unless the whole text is a number.
std::optional<float> toNumber(std::string_view text);

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace quillan::art
