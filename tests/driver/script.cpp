/*
 * Translates between the words of a driver script and typed values. split cuts a line into words;
 * integer, number and duration demand one kind and name the offending word when they throw. value
 * accepts any word and picks the type by its spelling, and wordFor spells a stored value out
 * again.
 */
#include "driver/script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace quillan::script {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class Number>
std::optional<Number> parse(const std::string& word) {
    Number number{};
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character it cannot use, so "12x" leaves rest at the x and is
    // refused. At the end of the word rest points to the string's terminating null. The last test
    // refuses "inf" and "nan", which from_chars reads as floats.
    if (error != std::errc() || *rest != '\0' || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::runtime_error isNot(const std::string& word, const char* what) {
    return std::runtime_error("\"" + word + "\" is not " + what);
}

struct Speller {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(float value) const {
        char digits[64];
        // Writes the shortest digits that read back as the same float, without an exponent. A
        // whole number gets ".0" added, since "2" would be read back as an integer.
        const std::string word(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr);
        return word.find('.') == std::string::npos ? word + ".0" : word;
    }
};

} // namespace

Words split(std::string_view line) {
    Words words;
    // Without a further word start is npos, which exceeds the size and ends the loop. In a#b the #
    // is part of the word, and a quoted "#1" is a word too.
    for (auto start = line.find_first_not_of(kBlanks); start < line.size() && line[start] != '#';) {
        const bool quoted = line[start] == '"';
        // Stepping past the opening quote keeps it out of the word. Only a missing closing quote
        // can leave npos here, as an unquoted last word ends at the line's size.
        const auto end = quoted ? line.find('"', ++start) : std::min(line.find_first_of(kBlanks, start), line.size());
        if (end == std::string_view::npos)
            throw std::runtime_error("a quote is not closed");
        words.emplace_back(line.substr(start, end - start));
        // Skips the closing quote or the blank. Beyond the end of the line the search gives npos.
        start = line.find_first_not_of(kBlanks, end + 1);
    }
    return words;
}

int integer(const std::string& word) {
    if (const auto parsed = parse<int>(word))
        return *parsed;
    throw isNot(word, "an integer");
}

float number(const std::string& word) {
    if (const auto parsed = parse<float>(word))
        return *parsed;
    throw isNot(word, "a number");
}

float duration(const std::string& word) {
    const float seconds = number(word);
    if (seconds < 0)
        throw isNot(word, "a duration");
    return seconds;
}

StoredValue value(const std::string& word) {
    if (word == "true" || word == "false")
        return word == "true";
    if (const auto whole = parse<int>(word))
        return *whole;
    // Integers were tried first, so 2 is an int and 2.0 a float. Without a point a word stays
    // text, be it 1e5 or an integer too large for int.
    if (const auto fraction = parse<float>(word); fraction && word.find('.') != std::string::npos)
        return *fraction;
    return word;
}

std::string wordFor(const StoredValue& value) {
    return std::visit(Speller{}, value);
}

} // namespace quillan::script
