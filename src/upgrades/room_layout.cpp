/*
 * Turns a restaurant number into its dining room through a fixed table of layouts; the returned
 * value holds spans, so the rows themselves are not copied.
 */
#include "upgrades/room_layout.h"

#include "records/running.h"
#include "upgrades/rooms/rooms.h"

namespace quillan {

RoomLayout TruckConfig(int truck) {
    // Order is the restaurant number less one: truck 9 reads index 8, Cape Town. Too few entries
    // would leave null pointers at the end, which the lookup below would dereference.
    static constexpr const RoomLayout* kRooms[kTruckCount] = {
        &USAT1NewYorkConfig, &IndiaT1PunjabConfig, &UAET1DubaiConfig,      &GET1BerlinConfig,   &CNT1TorontoConfig,
        &KOT1SeoulConfig,    &SIT1BeachConfig,     &THT1BangkokConfig,     &SAT1CapeTownConfig, &AUT1MelBourneConfig,
        &CHT1ShanghaiConfig, &ENT1SheffieldConfig, &MXT1GuadalajaraConfig, &EGT1CairoConfig,    &BRT1RioConfig,
        &ITT1RomeConfig,     &SPT1BarcelonaConfig, &FIT1HelsinkiConfig,    &CAT1PhnomConfig,    &AFT1KabulConfig,
        &INT1SurabayaConfig, &FRT1ParisConfig,     &TUT1IstanbulConfig,    &POT1WarsawConfig,   &ART1BuenosConfig,
        &VIT1HanoiConfig,    &MAT1PortLouisConfig,
    };
    return truck >= 1 && truck <= kTruckCount ? *kRooms[truck - 1] : RoomLayout{};
}

} // namespace quillan
