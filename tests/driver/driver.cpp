/*
 * Turns a line of a driver script into an action on a game. run splits the line, looks up its
 * first word in kCommands, checks the number of arguments and calls the member function of that
 * row. A handler with something to report leaves it in answer_, which run hands out and clears.
 * Commands that tap, drag or let time pass go through launched, while set, get and expect touch
 * just the store, so a script can arrange settings before the game starts.
 */
#include "driver/driver.h"

#include <stdexcept>
#include <utility>

#include "driver/reports.h"
#include "engine/format.h"
#include "support/bot/bot.h"
#include "support/level_setup.h"
#include "support/monkey.h"

namespace quillan {
namespace {

// Reads two neighbouring words as x and y. The caller must make sure that words[first + 1] exists.
Vec2 pointAt(const script::Words& words, int first) {
    return {script::number(words[first]), script::number(words[first + 1])};
}

/// A missing key reads as false, 0 or "", as it does for the game.
bool isStored(const std::string& key, const StoredValue& expected) {
    // The kinds have to match as well as the values: a stored integer 1 does not equal an expected
    // 1.0.
    if (const StoredValue* found = store().find(key))
        return *found == expected;
    // Compares with the zero of whichever type was expected. With n not stored, `expect n 0` holds
    // and `expect n 1` throws.
    return std::visit([](const auto& value) { return value == std::decay_t<decltype(value)>{}; }, expected);
}

std::string describeSetting(const std::string& key) {
    const StoredValue* found = store().find(key);
    return key + '=' + (found ? script::wordFor(*found) : "");
}

} // namespace

// One row of the command table. fewest and most limit the words after the name, and run enforces
// them. The arguments text serves the usage message alone, so it must be kept in step with the
// limits by hand.
struct Driver::Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t fewest, most;
    void (Driver::*carryOut)(const Words& arguments);

    std::string usage() const { return std::string(name) + (arguments.empty() ? "" : " ") + std::string(arguments); }
};

// Handlers index their arguments without checking, so the limits here must cover what they read:
// drag reads arguments[4] and therefore needs five. An optional argument shows as a gap between
// the limits, as in 0 to 1 for bot.
const Driver::Command Driver::kCommands[] = {
    {"wait", "SECONDS", 1, 1, &Driver::wait},
    {"tap", "X Y | PICTURE | TEXT", 1, 2, &Driver::tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", 5, 5, &Driver::drag},
    {"back", "", 0, 0, &Driver::back},
    {"monkey", "SECONDS", 1, 1, &Driver::monkey},
    {"set", "KEY VALUE", 2, 2, &Driver::set},
    {"get", "KEY", 1, 1, &Driver::get},
    {"expect", "KEY VALUE", 2, 2, &Driver::expect},
    {"prepare", "TRUCK LEVEL [upgraded] [taught]", 2, 4, &Driver::prepare},
    {"enter", "", 0, 0, &Driver::enter},
    {"bot", "[SECONDS]", 0, 1, &Driver::bot},
    {"nodes", "", 0, 0, &Driver::nodes},
    {"state", "", 0, 0, &Driver::state},
    {"missing", "", 0, 0, &Driver::missing},
    {"shot", "FILE.png", 1, 1, &Driver::shot},
};

std::optional<std::string> Driver::run(std::string_view line) {
    const Words words = script::split(line);
    // Blank lines and lines with just a comment end here without an answer.
    if (words.empty())
        return std::nullopt;
    const Words arguments(words.begin() + 1, words.end());
    for (const Command& command : kCommands) {
        if (command.name != words.front())
            continue;
        if (arguments.size() < command.fewest || arguments.size() > command.most)
            throw std::runtime_error("usage: " + command.usage());
        (this->*command.carryOut)(arguments);
        // Moving the answer out would leave the optional engaged, and the next command without an
        // answer would then seem to have one. The exchange resets it.
        return std::exchange(answer_, std::nullopt);
    }
    throw std::runtime_error("unknown command \"" + words.front() + "\"");
}

std::string Driver::usage() {
    std::string text;
    for (const Command& command : kCommands)
        text += "\n  " + command.usage();
    return text;
}

Game& Driver::launched() {
    game_.launch();
    return game_;
}

void Driver::wait(const Words& arguments) {
    launched().wait(script::duration(arguments[0]));
}

void Driver::tap(const Words& arguments) {
    // A single word is a picture or text to look for, two are a point. A text with blanks must be
    // quoted in the script to count as one word.
    if (arguments.size() == 1)
        launched().tap(arguments[0]);
    else
        launched().tap(pointAt(arguments, 0));
}

void Driver::drag(const Words& arguments) {
    launched().drag(pointAt(arguments, 0), pointAt(arguments, 2), script::duration(arguments[4]));
}

void Driver::back(const Words&) {
    launched().back();
}

void Driver::monkey(const Words& arguments) {
    runMonkey(launched(), monkeyRandom_, script::duration(arguments[0]));
}

void Driver::set(const Words& arguments) {
    store().set(arguments[0], script::value(arguments[1]));
    // Writes the setting out with the command itself, so that a later run with the same save
    // folder finds it.
    store().flush();
}

void Driver::get(const Words& arguments) {
    answer_ = describeSetting(arguments[0]);
}

void Driver::expect(const Words& arguments) {
    if (!isStored(arguments[0], script::value(arguments[1])))
        throw std::runtime_error("expected " + arguments[1] + " but found " + describeSetting(arguments[0]));
}

void Driver::prepare(const Words& arguments) {
    Standing standing{script::integer(arguments[0]), script::integer(arguments[1])};
    // The words after truck and level are flags, in either order; repeating one changes nothing.
    // An unknown flag throws before the game is touched.
    for (const std::string& word : Words(arguments.begin() + 2, arguments.end())) {
        if (word != "upgraded" && word != "taught")
            throw std::runtime_error("\"" + word + "\" is neither upgraded nor taught");
        (word == "upgraded" ? standing.upgraded : standing.taught) = true;
    }
    // The namespace is needed: a bare prepare would find the member function instead. The same
    // goes for enter below.
    quillan::prepare(game_, standing);
}

void Driver::enter(const Words&) {
    passSplash(game_);
    quillan::enter(game_);
}

void Driver::bot(const Words& arguments) {
    Bot bot(game_);
    // With a time limit, a level that is not over when the time is up is answered with the bot's
    // situation in place of a result. Without a limit, or once the level is over, play supplies
    // the outcome.
    if (!arguments.empty() && !bot.playUntil([&] { return bot.isOver(); }, script::duration(arguments[0]))) {
        answer_ = "playing " + bot.situation();
        return;
    }
    const Outcome outcome = bot.play();
    answer_ = format("result won=%d stars=%d coins=%d seconds=%.1f", outcome.won,
                     outcome.won ? outcome.results.stars : 0, outcome.results.coins, outcome.seconds);
}

void Driver::nodes(const Words&) {
    answer_ = nodesReport().text();
}

void Driver::state(const Words&) {
    answer_ = stateReport(game_, soundsReported_).text();
}

void Driver::missing(const Words&) {
    answer_ = Json::list(game_.missingArt()).text();
}

void Driver::shot(const Words& arguments) {
    game_.shot(arguments[0]);
}

} // namespace quillan
