#pragma once

#include <cstdint>
#include <set>

#include "engine/random.h"
#include "engine/store.h"
#include "support/game.h"

// The monkey in bouts, after each of which no balance may be negative and there has to be a way out.
// A fault throws std::runtime_error.

namespace quillan {

enum class Career { Fresh, AtTheUpgradeLessons, MidGame, Rich };
inline constexpr Career kCareers[] = {Career::Fresh, Career::AtTheUpgradeLessons, Career::MidGame, Career::Rich};

class Rampage {
public:
    Rampage(Game& game, std::uint64_t seed) : game_(game), random_(~seed) {}

    /// Random levels, taught and untaught, with and without boosters, and practice runs. Only the monkey's time inside
    /// the restaurant counts.
    void inRestaurant(int truck, double seconds);
    /// Only the monkey's time outside the levels counts.
    void inMenus(Career career, bool signedIn, double seconds);
    /// From wherever the game stands.
    void bout(double seconds);

    int bouts() const { return bouts_; }
    /// The screens and popups that the monkey has met.
    const std::set<std::string>& seen() const { return seen_; }

private:
    void enterRandomLevel(int truck, const StoredValues& newSave);
    void playProperly(double seconds);
    /// Returns the seconds that it ran before the condition failed.
    double monkeyWhile(const std::function<bool()>& condition, double seconds);
    void endBout();
    bool oneIn(int chances) { return random_.below(chances) == 0; }

    Game& game_;
    Random random_;
    int bouts_ = 0;
    std::set<std::string> seen_;
};

} // namespace quillan
