#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// One tap on the pot fills every free bowl.
/// Events: Used on the pot; Started, Cooked, Taken and Emptied on a bowl. A pot that cooks the batch itself has
/// Started, Cooked and Emptied, and its bowls begin with Loading.
struct BatchFiller {
    /// Where the batch cooks and the bar shows.
    enum class Cooks { InBowls, InPot };

    int pot;
    std::vector<int> bowls;
    int dish;
    CookingSound sound;
    const char* takeSound = "";
    Vec2 noSpaceAt = kParked;
    Timing ready{1};
    /// Each bowl is ready this many seconds times its number after the first.
    float stagger = 0;
    /// In the pot, the batch goes to the bowls that are free when it is done, and the pot is busy until then.
    Cooks cooks = Cooks::InBowls;
    /// The seconds from the pot to the first bowl.
    float handOver = 0;
    bool startsAtOpening = false;
    /// In place of the house rule.
    std::optional<bool> noSpaceIsWrong;
    /// In the bowls: the pot is busy until it hands over, and has Started, Cooked and Emptied meanwhile.
    bool potStaysBusy = false;
    /// In the pot: the bars show on the bowls that are free at the start.
    bool barsOnBowls = false;
    /// In the pot: the bowls are chosen this long before it is done, and fill meanwhile.
    Timing pouring{0};
    /// A tap on the busy pot is swallowed without a sound.
    bool dropsBusyTap = false;
    /// A tap on the busy pot says "No Space" too, if no bowl is free.
    bool noSpaceWhileBusy = false;
};

void install(Kitchen& kitchen, BatchFiller filler);

} // namespace quillan
