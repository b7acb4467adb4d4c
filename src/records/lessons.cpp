/*
 * Remembers in the store which lessons the player has been through. Each question and its setter
 * build the same key, so a record written by one is found by the other, and each setter flushes at
 * once.
 */
#include "records/lessons.h"

#include "engine/format.h"
#include "engine/store.h"

namespace quillan {
namespace {

constexpr const char* kComboKey = "isComboHintComplete";

// The dish comes first in the key, ahead of the country: country 2, truck 2, dish 5 gives
// IsHintDoneForActivity_5_Truck_2_2.
std::string dishKey(int country, int truck, int dish) {
    return format("IsHintDoneForActivity_%d_Truck_%d_%d", dish, country, truck);
}

std::string storageKey(int country, int truck) {
    return format("FoodTruck_%d_%d_StorageHint", country, truck);
}

// The names stand in the order of Lesson, whose value is the index: ChefHand is 1 and gives
// ChefHandHint.
const char* lessonKey(Lesson lesson) {
    constexpr const char* kKeys[] = {"NewPatienceHint2", "ChefHandHint", "TargetHintShow"};
    return kKeys[static_cast<int>(lesson)];
}

} // namespace

bool isDishTaught(int country, int truck, int dish) {
    return store().getBool(dishKey(country, truck, dish));
}

void setDishTaught(int country, int truck, int dish, bool taught) {
    store().setBool(dishKey(country, truck, dish), taught);
    store().flush();
}

bool isStorageHintSeen(int country, int truck) {
    return store().getBool(storageKey(country, truck));
}

void setStorageHintSeen(int country, int truck) {
    store().setBool(storageKey(country, truck), true);
    store().flush();
}

bool isLessonSeen(Lesson lesson) {
    return store().getBool(lessonKey(lesson));
}

void setLessonSeen(Lesson lesson) {
    store().setBool(lessonKey(lesson), true);
    store().flush();
}

bool isComboHintComplete() {
    return store().getBool(kComboKey);
}

void setComboHintComplete() {
    store().setBool(kComboKey, true);
    store().flush();
}

} // namespace quillan
