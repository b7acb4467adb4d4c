#pragma once

#include <map>
#include <optional>

#include "restaurants/shared/food_truck.h"
#include "support/game.h"

namespace quillan {

struct Outcome {
    bool won = false;
    LevelResults results;
    /// From the bot's start to the result screen.
    double seconds = 0;
    /// The level's goals and how it went, in words.
    std::string account;
};

/// Plays the running level of any restaurant. It reads the level's state and acts only by taps, four a second at most.
class Bot {
public:
    static constexpr double kLongestLevel = 900;

    /// Throws std::runtime_error when no level is running.
    explicit Bot(Game& game);

    /// Plays to the result screen. Throws std::runtime_error, saying how things stand, if that does not come.
    Outcome play();
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double limit = kLongestLevel);
    /// Taps if there is something to do, and runs no frame.
    void act();
    bool isOver() const;

    /// The step at which a walk-through led no further, so that the bot tapped it away.
    std::optional<int> abandonedStep() const { return abandonedStep_; }
    /// The hand, the orders and what is on the stations, for a failure's message.
    std::string situation() const;

private:
    struct Tapped {
        Station* station;
        /// A direct tap has had its effect by then.
        double settlesAt;
    };

    void declineSecondChance();
    void followSteps(const WalkThroughHint& steps);
    bool takeStep(int step, const class Spotlight& light);
    bool wakeSleeper();
    void cook();

    std::optional<Vec2> pointOf(const Station& station);
    void tap(Vec2 point);
    void tap(Station& station, Vec2 point);

    Game& game_;
    FoodTruck& truck_;
    const double startedAt_;
    double tappedAt_ = startedAt_;
    bool givesUp_ = false;
    double restsUntil_ = 0;
    std::vector<Tapped> underWay_;
    std::map<int, Vec2> tapPoints_;
    /// When a station that no tap reached is next searched for.
    std::map<int, double> unreachedUntil_;

    /// Counts the steps that have been shown, as the overlay does.
    int stepNumber_ = 0;
    double stepShownAt_ = 0;
    double stepRepeatsAt_ = 0;
    std::optional<int> abandonedStep_;
};

} // namespace quillan
