#pragma once

#include <optional>

#include "driver/script.h"
#include "engine/random.h"
#include "support/game.h"

namespace quillan {

/// Carries out the commands of a script on one game.
class Driver {
public:
    explicit Driver(const HeadlessOptions& options) : game_(options), monkeyRandom_(~options.seed) {}

    /// Gives the command's answer, if it has one. A bad command or a failed expectation throws std::runtime_error.
    std::optional<std::string> run(std::string_view line);
    /// One command a line, with its arguments.
    static std::string usage();

private:
    using Words = script::Words;
    struct Command;
    static const Command kCommands[];

    /// The game, launched if it has not been: until then a script can set up the store undisturbed.
    Game& launched();

    void wait(const Words& arguments);
    void tap(const Words& arguments);
    void drag(const Words& arguments);
    void back(const Words& arguments);
    void monkey(const Words& arguments);
    void set(const Words& arguments);
    void get(const Words& arguments);
    void expect(const Words& arguments);
    void prepare(const Words& arguments);
    void enter(const Words& arguments);
    void bot(const Words& arguments);
    void nodes(const Words& arguments);
    void state(const Words& arguments);
    void missing(const Words& arguments);
    void shot(const Words& arguments);

    Game game_;
    Random monkeyRandom_;
    std::optional<std::string> answer_;
    std::size_t soundsReported_ = 0;
};

} // namespace quillan
