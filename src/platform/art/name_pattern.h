#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillan::art {

/// One name of a row, with its braces resolved. It may still hold the wildcards `%d` and `*`.
class NamePattern {
public:
    using Captures = std::vector<std::string>;

    /// One pattern for each combination of the alternatives in braces.
    static std::vector<NamePattern> expand(std::string_view written);

    const std::string& text() const { return text_; }
    bool isExact() const { return fixedLength_ == text_.size(); }
    /// How many of its characters are no wildcards.
    std::size_t fixedLength() const { return fixedLength_; }
    std::optional<Captures> match(std::string_view name) const;
    /// A name that it matches.
    std::string sample(int number) const;

private:
    void expandInto(std::vector<NamePattern>& patterns, std::string_view rest);

    std::string text_;
    std::size_t fixedLength_ = 0;
    /// Those of the wildcards are empty until a name is matched.
    Captures captures_;
};

} // namespace quillan::art
