#include "records/lessons.h"

#include "engine/format.h"
#include "engine/store.h"

namespace quillan {
namespace {

constexpr const char* kComboKey = "isComboHintComplete";

std::string dishKey(int country, int truck, int dish) {
    return format("IsHintDoneForActivity_%d_Truck_%d_%d", dish, country, truck);
}

} // namespace

bool isDishTaught(int country, int truck, int dish) {
    return store().getBool(dishKey(country, truck, dish));
}

void setDishTaught(int country, int truck, int dish, bool taught) {
    store().setBool(dishKey(country, truck, dish), taught);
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
