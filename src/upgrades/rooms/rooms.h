/*
 * Gives the room tables short ways to write tag spots and a top-edge anchor, and declares the
 * layouts that TruckConfig chooses from.
 */
#pragma once

#include "upgrades/room_layout.h"

// Positions and tag spots go with the sizes of the pictures in assets/art/rooms/.

namespace quillan {

// Fractions of the picture's size, with y growing upwards: half the width and the full height.
inline constexpr Vec2 kTopMiddle{0.5f, 1};

// Scale stays 1 and markStandsOut false; a tag that needs either has to spell out a TagSpot.
constexpr TagSpot opensDown(int x, int y) {
    return {.at = {x, y}};
}

constexpr TagSpot opensUp(int x, int y) {
    return {.at = {x, y}, .opensUpwards = true};
}

// A namespace-scope constant is private to its source file by default. These extern declarations,
// seen before the definitions, make the layouts linkable from elsewhere.
extern const RoomLayout USAT1NewYorkConfig;
extern const RoomLayout IndiaT1PunjabConfig;
extern const RoomLayout UAET1DubaiConfig;
extern const RoomLayout GET1BerlinConfig;
extern const RoomLayout CNT1TorontoConfig;
extern const RoomLayout KOT1SeoulConfig;
extern const RoomLayout SIT1BeachConfig;
extern const RoomLayout THT1BangkokConfig;
extern const RoomLayout SAT1CapeTownConfig;
extern const RoomLayout AUT1MelBourneConfig;
extern const RoomLayout CHT1ShanghaiConfig;
extern const RoomLayout ENT1SheffieldConfig;
extern const RoomLayout MXT1GuadalajaraConfig;
extern const RoomLayout EGT1CairoConfig;
extern const RoomLayout BRT1RioConfig;
extern const RoomLayout ITT1RomeConfig;
extern const RoomLayout SPT1BarcelonaConfig;
extern const RoomLayout FIT1HelsinkiConfig;
extern const RoomLayout CAT1PhnomConfig;
extern const RoomLayout AFT1KabulConfig;
extern const RoomLayout INT1SurabayaConfig;
extern const RoomLayout FRT1ParisConfig;
extern const RoomLayout TUT1IstanbulConfig;
extern const RoomLayout POT1WarsawConfig;
extern const RoomLayout ART1BuenosConfig;
extern const RoomLayout VIT1HanoiConfig;
extern const RoomLayout MAT1PortLouisConfig;

} // namespace quillan
