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

struct Entry {
    int truck;
    std::unique_ptr<Scene> (*createScene)();
};

constexpr Entry kRoster[] = {
    {1, sceneOf<Truck1_USA>},      // New York
    {2, sceneOf<India_T1>},        // India
    {3, sceneOf<UAE_T1_Dubai>},    // Dubai
    {4, sceneOf<Berlin_T1>},       // Berlin
    {5, sceneOf<CAN_T1_State1>},   // Canada
    {6, sceneOf<Seoul_T1>},        // Seoul
    {7, sceneOf<SingBeachT1>},     // Singapore
    {8, sceneOf<Thailand_T1>},     // Bangkok
    {9, sceneOf<CapeTown_T1>},     // Cape Town
    {10, sceneOf<Melbourne_T1>},   // Melbourne
    {11, sceneOf<China_T1>},       // Shanghai
    {12, sceneOf<England_T1>},     // Sheffield
    {13, sceneOf<Maxico_T1>},      // Mexico
    {14, sceneOf<Egypt_T1>},       // Egypt
    {15, sceneOf<Brazil_T1>},      // Brazil
    {16, sceneOf<Italy_T1>},       // Italy
    {17, sceneOf<Spanish_T1>},     // Spain
    {18, sceneOf<Finland_T1>},     // Finland
    {19, sceneOf<Cambodia_T1>},    // Cambodia
    {20, sceneOf<Afghanistan_T1>}, // Afghanistan
    {21, sceneOf<Indonesia_T1>},   // Indonesia
    {22, sceneOf<France_T1>},      // France
    {23, sceneOf<Turkey_T1>},      // Turkey
    {24, sceneOf<Poland_T1>},      // Poland
    {25, sceneOf<Argentina_T1>},   // Argentina
    {26, sceneOf<Vietnam_T1>},     // Vietnam
    {27, sceneOf<Mauritius_T1>},   // Mauritius
};

const Entry* findEntry(int truck) {
    for (const Entry& entry : kRoster)
        if (entry.truck == truck)
            return &entry;
    return nullptr;
}

} // namespace

std::unique_ptr<Scene> createRestaurantScene() {
    const Entry* entry = findEntry(RunningTruck);
    return entry ? entry->createScene() : nullptr;
}

bool hasRestaurant(int truck) {
    return findEntry(truck) != nullptr;
}

} // namespace quillan
