/*
 * Holds the map title and card picture sizes for each restaurant and hands out the running one's
 * row; a row without sizes keeps the struct's 130 and 150.
 */
#include "menus/level_map_look.h"

#include "catalogue/restaurant.h"
#include "records/running.h"

namespace quillan {
namespace {

/// In truck order.
constexpr LevelMapLook kLooks[kTruckCount] = {
    {"USA", 100, 100},
    {"INDIA"},
    {"UAE"},
    {"GERMANY"},
    {"CANADA"},
    {"KOREA", 115, 115},
    {"SINGAPORE", 115, 115},
    {"THAILAND", 115, 115},
    {"SOUTH AFRICA", 100, 100},
    {"AUSTRALIA", 115, 115},
    {"CHINA"},
    {"UK", 100, 115},
    {"MEXICO"},
    {"EGYPT"},
    {"BRAZIL", 100, 115},
    {"ITALY"},
    {"SPAIN"},
    {"FINLAND"},
    {"CAMBODIA"},
    {"AFGHANISTAN"},
    {"INDONESIA"},
    {"FRANCE"},
    {"TURKEY"},
    {"POLAND"},
    {"ARGENTINA"},
    {"VIETNAM"},
    {"MAURITIUS"},
};

} // namespace

const LevelMapLook& levelMapLook() {
    // Trucks count from 1 and the table from 0, so truck 6 reads index 5, the KOREA row.
    return kLooks[runningOrFirstRestaurant().truck - 1];
}

} // namespace quillan
