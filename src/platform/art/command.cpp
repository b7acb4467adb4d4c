/*
 * Turns the statements of a body into commands and hands them to a reader, running loops,
 * conditions and template calls on the way. forEachCommand substitutes variables in a statement
 * when it reaches it, drops it if its if= does not hold, and repeats the block of a for;
 * forEachExpanded adds template calls by calling itself on the template's body. Readers take words
 * and options out of the Command, and finish() fails on whatever remains. Loops and calls work on
 * scopes of their own, so their variables do not leak back to the caller.
 */
#include "platform/art/command.h"

#include <algorithm>

#include "platform/art/arithmetic.h"

namespace quillan::art {
namespace {

// Calls are counted, not compared: a call from depth 23 is still allowed, one from depth 24 fails,
// whether or not it is circular.
constexpr int kDeepestCall = 24;

/// The length of `name` in `name=value`, or 0.
std::size_t optionNameLength(const Word& word) {
    const std::size_t equals = word.text.find('=');
    // Quoted words and words that do not start with a letter stay words. In if=a==b the first =
    // ends the name, which leaves a==b as the value.
    const bool named = !word.quoted && equals != word.text.npos && isLetter(word.text.front());
    return named ? equals : 0;
}

std::optional<Command> readCommand(const Statement& statement, const Scope& scope) {
    std::vector<Word> words = splitWords(scope.substitute(statement.head));
    if (words.empty() || (words.front().text == "none" && !words.front().quoted))
        return std::nullopt;
    Command command{.where = statement.head, .block = statement.block, .kind = std::move(words.front())};
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        if (const std::size_t length = optionNameLength(*word))
            command.options.push_back({word->text.substr(0, length), word->text.substr(length + 1)});
        else
            command.words.push_back(std::move(*word));
    }
    return command;
}

// Text that calculates to a number holds unless it is 0. Other text is compared around == or else
// !=, character by character with blanks included; without either sign it holds unless it is empty
// or none.
bool holds(const std::string& condition) {
    if (const auto value = calculate(condition))
        return *value != 0;
    if (const std::size_t sign = condition.find("=="); sign != condition.npos)
        return condition.substr(0, sign) == condition.substr(sign + 2);
    if (const std::size_t sign = condition.find("!="); sign != condition.npos)
        return condition.substr(0, sign) != condition.substr(sign + 2);
    return !condition.empty() && condition != "none";
}

void runLoop(Command& loop, Scope scope, const CommandReader& read) {
    const float count = loop.number(loop.takeWord("a count"));
    scope.variables.push_back({loop.take("as").value_or("i"), ""});
    // Checked before the first pass, so a leftover word fails even when the count is 0.
    loop.finish();
    // The count may be a fraction: 2.5 gives the passes 0, 1 and 2.
    for (int index = 0; index < count; ++index) {
        scope.variables.back().value = std::to_string(index);
        forEachCommand(loop.block, scope, read);
    }
}

} // namespace

std::optional<std::string> Command::take(std::string_view option) {
    std::optional<std::string> value;
    for (const Binding& given : options)
        if (given.name == option)
            value = given.value;
    // Earlier values of a repeated option go too, or finish() would complain about them.
    if (value)
        std::erase_if(options, [&](const Binding& given) { return given.name == option; });
    return value;
}

float Command::takeNumber(std::string_view option, float otherwise) {
    const auto value = take(option);
    return value ? number(*value) : otherwise;
}

std::vector<float> Command::takeNumbers(std::string_view option) {
    std::vector<float> values;
    for (const Binding& given : options)
        if (given.name == option)
            values.push_back(number(given.value));
    take(option);
    return values;
}

bool Command::takeFlag(std::string_view flag) {
    return std::erase_if(words, [&](const Word& word) { return !word.quoted && word.text == flag; }) > 0;
}

std::string Command::takeWord(std::string_view what) {
    if (words.empty())
        fail("'" + kind.text + "' needs " + std::string(what));
    std::string word = std::move(words.front().text);
    words.erase(words.begin());
    return word;
}

void Command::finish() const {
    if (!words.empty())
        fail("'" + kind.text + "' does not understand '" + words.front().text + "'");
    if (!options.empty())
        fail("'" + kind.text + "' has no option '" + options.front().name + "'");
}

float Command::number(std::string_view text) const {
    const auto value = toNumber(text);
    if (!value)
        fail("'" + std::string(text) + "' is no number");
    return *value;
}

Vec2 Command::pair(std::string_view text, char separator) const {
    const std::size_t at = text.find(separator);
    return {number(text.substr(0, at)), number(at == text.npos ? text : text.substr(at + 1))};
}

void forEachCommand(Passage body, const Scope& scope, const CommandReader& read) {
    for (const Statement& statement : splitStatements(body)) {
        std::optional<Command> command = readCommand(statement, scope);
        // take removes if=, so neither a reader nor a called template gets to see it.
        if (!command || !holds(command->take("if").value_or("1")))
            continue;
        if (command->kind.text == "for" && !command->kind.quoted)
            runLoop(*command, scope, read);
        else
            read(*command, scope);
    }
}

void forEachExpanded(Passage body, const Scope& scope, const std::vector<std::string_view>& kinds,
                     const CommandReader& read) {
    forEachCommand(body, scope, [&](Command& command, const Scope& current) {
        if (std::find(kinds.begin(), kinds.end(), command.kind.text) != kinds.end()) {
            read(command, current);
            command.finish();
            return;
        }
        const ArtTemplate* called = findTemplate(command, current);
        if (!called)
            command.fail("unknown command '" + command.kind.text + "'");
        // Named arguments are taken first, then words fill the other parameters; what is left in
        // the command afterwards is the spare passed on below.
        const Scope inner = enterTemplate(command, *called, takeNamedArguments(command, *called), current);
        forEachExpanded(called->body, inner, kinds, [&](Command& inside, const Scope& innermost) {
            // Spares go to the end, and take() returns the last value, so opacity=0.5 on the call
            // beats opacity=1 in the template. With nested calls the outermost call's options are
            // added last and win.
            inside.words.insert(inside.words.end(), command.words.begin(), command.words.end());
            inside.options.insert(inside.options.end(), command.options.begin(), command.options.end());
            read(inside, innermost);
        });
    });
}

const ArtTemplate* findTemplate(const Command& command, const Scope& scope) {
    // A name that came in as an argument was most likely written in the row's own table.
    const bool passedIn = command.where.text.starts_with('$') && scope.home->templates.contains(command.kind.text);
    // where is the statement before substitution and kind the name after it, so a leading $ shows
    // that the name came from a variable.
    return scope.tables->findTemplate(command.kind.text, passedIn ? *scope.home : *command.where.file);
}

std::vector<Binding> takeNamedArguments(Command& command, const ArtTemplate& called) {
    std::vector<Binding> named;
    for (const Binding& parameter : called.parameters)
        if (auto value = command.take(parameter.name))
            named.push_back({parameter.name, std::move(*value)});
    return named;
}

Scope enterTemplate(Command& command, const ArtTemplate& called, std::vector<Binding> named, const Scope& caller) {
    Scope scope{caller.tables, caller.home, caller.captures, std::move(named), caller.box, deeper(command, caller)};
    for (const Binding& parameter : called.parameters) {
        const auto isThis = [&](const Binding& given) { return given.name == parameter.name; };
        if (std::any_of(scope.variables.begin(), scope.variables.end(), isThis))
            continue;
        // A default is worked out in the scope built so far, so it can use named arguments and
        // parameters listed before it.
        std::string value =
            command.words.empty() ? scope.substitute(parameter.value, called.size) : command.takeWord("");
        scope.variables.push_back({parameter.name, std::move(value)});
    }
    return scope;
}

int deeper(const Command& command, const Scope& caller) {
    if (caller.depth >= kDeepestCall)
        command.fail("'" + command.kind.text + "' contains itself");
    return caller.depth + 1;
}

} // namespace quillan::art
