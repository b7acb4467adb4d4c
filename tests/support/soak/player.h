#pragma once

#include "support/bot/bot.h"

namespace quillan {

struct Attempt {
    int truck;
    int level;
    /// What the player had as the level began.
    int coinsInWallet;
    /// The price of the upgrade steps that were on offer, open and not bought by then.
    int coinsShort;
    Outcome outcome;
};

/// Plays the whole game by taps from wherever it stands: follows the lessons, takes the gifts that need no video, buys
/// every recommended upgrade that the wallet allows, and has the bot play the next level, without boosters.
class Player {
public:
    /// Stays in one restaurant; with 0, moves on to each that opens.
    explicit Player(Game& game, int truck = 0) : game_(game), truck_(truck) {}

    /// Goes on until a level has come to its result screen. Throws std::runtime_error if the way there is barred.
    Attempt playNextLevel();
    /// Goes on until the level map of a restaurant is open.
    void visit(int truck);

private:
    void actUntil(const std::function<bool()>& condition);
    bool isLevelWaiting() const;

    void act();
    void actOnPopup(Node& popup);
    void followHint(const WalkThroughHint& hint);
    void pickGift(Node& popup);
    void startLevel();
    void useLevelMap();
    bool buyUpgrade();
    void decorate();
    void pickLevel();

    Game& game_;
    int truck_;
    /// Since the last level.
    bool hasDecorated_ = false;
    int lastLevel_ = 0;
    std::size_t hintTaps_ = 0;
};

} // namespace quillan
