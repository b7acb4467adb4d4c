/*
 * Evaluates an expression in a single pass, without building a tree. `expression` handles the
 * binary operators by precedence and calls `operand`, which reads numbers, signs and functions and
 * comes back to `expression` for whatever is in parentheses. All of them eat from the front of
 * `rest_`. A fault clears `sound_` and reading goes on, so the verdict falls at the end, in
 * `result`.
 */
#include "platform/art/arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/geometry.h"
#include "engine/random.h"
#include "platform/art/passage.h"

namespace quillan::art {
namespace {

struct Operator {
    std::string_view sign;
    // A higher number binds tighter.
    int precedence;
    // Gets both values already worked out, so || and && do not skip their right side.
    double (*apply)(double, double);
};

// A sign comes before any other that it begins with.
constexpr Operator kOperators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return a - b * std::floor(a / b); }},
};

struct Function {
    // Includes the parenthesis, so a blank between name and "(" is not accepted. Plain parentheses
    // are a function that returns its argument.
    std::string_view opening;
    int arguments;
    double (*apply)(double, double);
};

// Angles are in degrees. `rand` seeds a generator of its own from the argument instead of drawing
// from a shared one.
constexpr Function kFunctions[] = {
    {"(", 1, [](double a, double) { return a; }},
    {"sin(", 1, [](double a, double) { return std::sin(a * kRadiansPerDegree); }},
    {"cos(", 1, [](double a, double) { return std::cos(a * kRadiansPerDegree); }},
    {"abs(", 1, [](double a, double) { return std::abs(a); }},
    {"floor(", 1, [](double a, double) { return std::floor(a); }},
    {"rand(", 1, [](double a, double) -> double { return Random(std::llround(a * 7919)).unit(); }},
    {"min(", 2, [](double a, double b) { return std::min(a, b); }},
    {"max(", 2, [](double a, double b) { return std::max(a, b); }},
};

class Calculator {
public:
    explicit Calculator(std::string_view expression) : rest_(expression) {}

    std::optional<double> result() {
        const double value = expression();
        skipBlanks();
        // Leftover text, as in "2 3", and an infinite or undefined value, as from "1/0", both give
        // nothing.
        return sound_ && rest_.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    double expression(int lowestPrecedence = 0) {
        double value = operand();
        for (;;) {
            skipBlanks();
            const Operator* next = std::find_if(std::begin(kOperators), std::end(kOperators),
                                                [&](const Operator& each) { return rest_.starts_with(each.sign); });
            // The operator is left unread for the caller, which may accept its lower precedence. A
            // ")" or "," ends the loop as well, because it matches no sign.
            if (next == std::end(kOperators) || next->precedence < lowestPrecedence)
                return value;
            accept(next->sign);
            // The + 1 makes equal operators group from the left. In "10-4-3" the right side stops
            // at 4, giving 6 and then 3; without it the result would be 10-(4-3), or 9.
            value = next->apply(value, expression(next->precedence + 1));
        }
    }

    // A leading sign takes just the next operand, so "!2>1" means (!2)>1, which is 0.
    double operand() {
        if (accept("-"))
            return -operand();
        if (accept("!"))
            return operand() == 0;
        for (const Function& function : kFunctions)
            if (accept(function.opening))
                return call(function);
        double value = 0;
        // std::from_chars does not skip blanks, but the `accept` calls above already have. Without
        // a number it consumes nothing and reports an error.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        sound_ &= error == std::errc{};
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double call(const Function& function) {
        const double first = expression();
        double second = 0;
        if (function.arguments == 2) {
            sound_ &= accept(",");
            second = expression();
        }
        // `&=` still runs `accept` when `sound_` is already false, so the reading keeps its place.
        sound_ &= accept(")");
        return function.apply(first, second);
    }

    // Drops leading blanks even when the sign is not there.
    bool accept(std::string_view sign) {
        skipBlanks();
        const bool found = rest_.starts_with(sign);
        rest_.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    void skipBlanks() {
        while (!rest_.empty() && isBlank(rest_.front()))
            rest_.remove_prefix(1);
    }

    std::string_view rest_;
    bool sound_ = true;
};

} // namespace

std::optional<double> calculate(std::string_view expression) {
    return Calculator(expression).result();
}

} // namespace quillan::art
