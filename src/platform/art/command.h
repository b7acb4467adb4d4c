#pragma once

#include <functional>

#include "platform/art/scope.h"

namespace quillan::art {

/// One statement after substitution. Its reader takes what it understands; whatever is left is a mistake.
struct Command {
    Passage where;
    Passage block;
    Word kind;
    std::vector<Word> words;
    std::vector<Binding> options;

    /// The last value given for the option.
    std::optional<std::string> take(std::string_view option);
    float takeNumber(std::string_view option, float otherwise);
    /// Every value given for the option.
    std::vector<float> takeNumbers(std::string_view option);
    bool takeFlag(std::string_view flag);
    /// The first word left; `what` names it in the error when there is none.
    std::string takeWord(std::string_view what);
    void finish() const;

    float number(std::string_view text) const;
    /// Two numbers around the separator, or one that stands for both.
    Vec2 pair(std::string_view text, char separator) const;
    [[noreturn]] void fail(std::string_view message) const { where.fail(message); }
};

using CommandReader = std::function<void(Command&, const Scope&)>;

/// Hands over the commands of a body in turn, having dealt with `for`, `if=` and `none`.
void forEachCommand(Passage body, const Scope& scope, const CommandReader& read);
/// The same, but a command that is none of `kinds` calls a template, and passes its spare options on to what is in it.
void forEachExpanded(Passage body, const Scope& scope, const std::vector<std::string_view>& kinds,
                     const CommandReader& read);

/// The template that the command names, or null.
const ArtTemplate* findTemplate(const Command& command, const Scope& scope);
/// Takes the options that name parameters of the template.
std::vector<Binding> takeNamedArguments(Command& command, const ArtTemplate& called);
/// The scope of the template's body. The command's remaining words fill the parameters that were not named.
Scope enterTemplate(Command& command, const ArtTemplate& called, std::vector<Binding> named, const Scope& caller);
/// The depth of whatever the command calls; fails when calls go round in a circle.
int deeper(const Command& command, const Scope& caller);

} // namespace quillan::art
