#pragma once

namespace quillan {

/// How many of an item's steps, up to `topStep`, are open at `level`.
int countOpenSteps(int country, int truck, int id, int topStep, int level);

/// Whether the reach level has opened a step, up to `topStep`, above the one that the running restaurant's item has.
bool hasOpenStep(int id, int topStep);

/// The cook time in seconds: at the level owned or, with `atLevel`, with every step that is open at `WhichLevel`.
float getItemPatience(int country, int truck, int id, bool atLevel);

/// The seconds from ready to burnt.
float getItemBurningTime(int country, int truck, int id);

/// What an ingredient adds to a dish: at the level owned or, with `atReach`, with every step open at the reach level.
int getItemCoin(int country, int truck, int id, bool atReach);

} // namespace quillan
