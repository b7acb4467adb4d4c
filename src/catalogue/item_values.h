#pragma once

namespace quillan {

/// The cook time in seconds: at the level owned or, with `atLevel`, with every step that is open at `WhichLevel`.
float getItemPatience(int country, int truck, int id, bool atLevel);

/// The seconds from ready to burnt.
float getItemBurningTime(int country, int truck, int id);

/// What an ingredient adds to a dish: at the level owned or, with `atReach`, with every step open at the reach level.
int getItemCoin(int country, int truck, int id, bool atReach);

} // namespace quillan
