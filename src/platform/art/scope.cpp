/*
 * Replaces each `$` form in a table's text by its value: a bracketed sum, a capture, a variable, a
 * side of the box or a constant. A list in square brackets after it picks one of its items by that
 * value. `apply` walks the text and calls itself for what is nested. The code after a `fail`
 * relies on it not returning.
 */
#include "platform/art/scope.h"

#include <algorithm>
#include <cmath>

#include "engine/format.h"
#include "platform/art/arithmetic.h"

namespace quillan::art {
namespace {

// Counts nested calls of `apply`, the outermost included; sums in brackets and picked items take a
// level as constants do.
constexpr int kDeepestSubstitution = 16;
constexpr float kLongestSide = 16384;

// To thousandths, without trailing zeros. Adding 0.0 turns a negative zero into a plain one, so
// that -0.0001 gives "0" and not "-0".
std::string numberText(double value) {
    return format("%.10g", std::round(value * 1000) / 1000 + 0.0);
}

class Substitution {
public:
    Substitution(const Scope& scope, Passage where) : scope_(scope), where_(where) {}

    // Captures and variables go into the result as they are: a `$` inside their values is not read
    // again.
    std::string apply(std::string_view rest) {
        if (++depth_ > kDeepestSubstitution)
            where_.fail("a constant refers to itself");
        std::string result;
        for (std::size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
            result += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            const std::string value = readValue(rest);
            result += rest.starts_with('[') ? pick(value, takeBracketed(rest)) : value;
        }
        --depth_;
        return result += rest;
    }

private:
    std::string readValue(std::string_view& rest) {
        if (rest.starts_with('(')) {
            const std::string expression = apply(takeBracketed(rest));
            const auto value = calculate(expression);
            if (!value)
                where_.fail("cannot work out '" + expression + "'");
            return numberText(*value);
        }
        if (!rest.empty() && isDigit(rest.front())) {
            // `$0` wraps round to a huge index and so fails like a capture that is missing. One
            // digit is read: `$12` is the first capture and then a 2.
            const std::size_t index = rest.front() - '1';
            if (index >= scope_.captures.size())
                where_.fail(format("the name has no capture $%c", rest.front()));
            rest.remove_prefix(1);
            return scope_.captures[index];
        }
        const auto end = std::find_if(rest.begin(), rest.end(), [](char c) { return !isLetter(c) && !isDigit(c); });
        const std::string_view name(rest.begin(), end);
        rest.remove_prefix(name.size());
        return name.empty() ? "$" : lookUp(name);
    }

    std::string lookUp(std::string_view name) {
        for (auto variable = scope_.variables.rbegin(); variable != scope_.variables.rend(); ++variable)
            if (variable->name == name)
                return variable->value;
        if (name == "W" || name == "H")
            return numberText(name == "W" ? scope_.box.width : scope_.box.height);
        // Expanded anew at each use, so a constant may itself refer to captures, variables and the
        // box.
        if (const std::string* constant = scope_.tables->findConstant(name, *where_.file))
            return apply(*constant);
        where_.fail("unknown variable $" + std::string(name));
    }

    /// Where the mark stands outside any brackets, or the end.
    static std::size_t findOutside(std::string_view text, std::string_view marks) {
        // Round and square brackets share one depth. The mark is looked for before the depth
        // changes, so a closing bracket can be a mark too.
        int depth = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (depth == 0 && marks.find(text[at]) != marks.npos)
                return at;
            depth += (text[at] == '(' || text[at] == '[') - (text[at] == ')' || text[at] == ']');
        }
        return text.size();
    }

    // `rest` must start with the opening bracket. From "(1+(2))x" it returns "1+(2)" and leaves
    // "x".
    std::string_view takeBracketed(std::string_view& rest) const {
        const std::size_t length = findOutside(rest.substr(1), ")]");
        if (length + 1 == rest.size())
            where_.fail("a bracket is not closed");
        const std::string_view inside = rest.substr(1, length);
        rest.remove_prefix(length + 2);
        return inside;
    }

    std::string pick(const std::string& index, std::string_view list) {
        const auto number = toNumber(index);
        if (!number)
            where_.fail("cannot pick by '" + index + "'");
        // Items count from 1 unless the list starts with a number and a colon, as in "0:a|b". A
        // colon after anything else belongs to the items.
        float first = 1;
        const std::size_t colon = list.find(':');
        if (const auto given = toNumber(list.substr(0, colon)); given && colon != list.npos) {
            first = *given;
            list.remove_prefix(colon + 1);
        }
        std::vector<std::string_view> items;
        for (std::size_t bar; (bar = findOutside(list, "|")) < list.size(); list.remove_prefix(bar + 1))
            items.push_back(list.substr(0, bar));
        items.push_back(list);
        const long count = std::ssize(items), offset = std::lround(std::floor(*number - first));
        // Wraps round at both ends: in "a|b|c", 4 has offset 3 and gives a, and 0 has offset -1
        // and gives c. There is at least one item, if an empty one, so `count` is not 0. The items
        // not picked are never expanded.
        return apply(Passage{nullptr, items[(offset % count + count) % count]}.trimmed().text);
    }

    const Scope& scope_;
    Passage where_;
    int depth_ = 0;
};

} // namespace

Scope Scope::of(const ArtTables& tables, ArtTables::Match match, int depth) {
    return {.tables = &tables, .home = match.row->body.file, .captures = std::move(match.captures), .depth = depth};
}

std::string Scope::substitute(std::string_view text, Passage where) const {
    return Substitution(*this, where).apply(text);
}

Size Scope::readSize(Passage written) const {
    const std::string text = substitute(written);
    const std::vector<std::string_view> sides = splitAt(text, 'x');
    // Without an `x`, front and back are the same side, so "64" is a square. A side that is no
    // number becomes 0, to be refused below.
    const Size size{toNumber(sides.front()).value_or(0), toNumber(sides.back()).value_or(0)};
    if (sides.size() > 2 || size.isEmpty() || std::max(size.width, size.height) > kLongestSide)
        written.fail("'" + text + "' is no size");
    return size;
}

} // namespace quillan::art
