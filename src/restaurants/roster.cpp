/*
 * Turns the number of the running truck into the scene of its restaurant. The table holds one
 * factory function per truck, so a scene is built when it is asked for and not when the program
 * starts. The position in the table is the truck number less one, which makes the order of the
 * rows part of the data: moving a row gives two or more trucks the wrong restaurant.
 */
#include "restaurants/roster.h"

#include "records/running.h"
#include "restaurants/afghanistan/afghanistan_t1.h"
#include "restaurants/argentina/argentina_t1.h"
#include "restaurants/bangkok/thailand_t1.h"
#include "restaurants/berlin/berlin_t1.h"
#include "restaurants/brazil/brazil_t1.h"
#include "restaurants/cambodia/cambodia_t1.h"
#include "restaurants/canada/can_t1_state1.h"
#include "restaurants/cape_town/cape_town_t1.h"
#include "restaurants/dubai/uae_t1_dubai.h"
#include "restaurants/egypt/egypt_t1.h"
#include "restaurants/finland/finland_t1.h"
#include "restaurants/france/france_t1.h"
#include "restaurants/india/india_t1.h"
#include "restaurants/indonesia/indonesia_t1.h"
#include "restaurants/italy/italy_t1.h"
#include "restaurants/mauritius/mauritius_t1.h"
#include "restaurants/melbourne/melbourne_t1.h"
#include "restaurants/mexico/maxico_t1.h"
#include "restaurants/new_york/truck1_usa.h"
#include "restaurants/poland/poland_t1.h"
#include "restaurants/seoul/seoul_t1.h"
#include "restaurants/shanghai/china_t1.h"
#include "restaurants/sheffield/england_t1.h"
#include "restaurants/singapore/sing_beach_t1.h"
#include "restaurants/spain/spanish_t1.h"
#include "restaurants/turkey/turkey_t1.h"
#include "restaurants/vietnam/vietnam_t1.h"

namespace quillan {
namespace {

using SceneFactory = std::unique_ptr<Scene> (*)();

/// In truck order.
constexpr SceneFactory kRoster[] = {
    sceneOf<Truck1_USA>,     // New York
    sceneOf<India_T1>,       // India
    sceneOf<UAE_T1_Dubai>,   // Dubai
    sceneOf<Berlin_T1>,      // Berlin
    sceneOf<CAN_T1_State1>,  // Canada
    sceneOf<Seoul_T1>,       // Seoul
    sceneOf<SingBeachT1>,    // Singapore
    sceneOf<Thailand_T1>,    // Bangkok
    sceneOf<CapeTown_T1>,    // Cape Town
    sceneOf<Melbourne_T1>,   // Melbourne
    sceneOf<China_T1>,       // Shanghai
    sceneOf<England_T1>,     // Sheffield
    sceneOf<Maxico_T1>,      // Mexico
    sceneOf<Egypt_T1>,       // Egypt
    sceneOf<Brazil_T1>,      // Brazil
    sceneOf<Italy_T1>,       // Italy
    sceneOf<Spanish_T1>,     // Spain
    sceneOf<Finland_T1>,     // Finland
    sceneOf<Cambodia_T1>,    // Cambodia
    sceneOf<Afghanistan_T1>, // Afghanistan
    sceneOf<Indonesia_T1>,   // Indonesia
    sceneOf<France_T1>,      // France
    sceneOf<Turkey_T1>,      // Turkey
    sceneOf<Poland_T1>,      // Poland
    sceneOf<Argentina_T1>,   // Argentina
    sceneOf<Vietnam_T1>,     // Vietnam
    sceneOf<Mauritius_T1>,   // Mauritius
};
// Stops the build when a truck is added to the count or to the table but not to both. It compares
// sizes, so two swapped rows still pass.
static_assert(std::size(kRoster) == kTruckCount);

} // namespace

std::unique_ptr<Scene> createRestaurantScene() {
    // Truck numbers start at 1. Truck 1 takes row 0, New York, and truck 24 takes row 23, Poland.
    // The range check comes before the lookup, so 0 or a number above kTruckCount does not index
    // outside the table.
    return RunningTruck >= 1 && RunningTruck <= kTruckCount ? kRoster[RunningTruck - 1]() : nullptr;
}

} // namespace quillan
