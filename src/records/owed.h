#pragma once

#include "records/wallet.h"

// What the player has paid for or won, and gets only when an animation has played. It is saved together with the
// payment or the claim, so a process that is killed in between makes it good at its next launch.

namespace quillan {

void noteOwed(Currency currency, int amount);
void payOwed(Currency currency, int amount);

/// One level's at a time.
void noteOwedStars(int truck, int level, int stars);
void payOwedStars(int truck, int level, int stars);

void payAllThatIsOwed();

} // namespace quillan
