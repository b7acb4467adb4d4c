/*
 * Copies the id ranges of the running restaurant into global start and end variables that loops
 * elsewhere can walk. Each setter hands `publish` the range method to call and the pair to fill,
 * and the pair keeps its values until that setter runs again.
 */
#include "catalogue/item_ranges.h"

#include "catalogue/restaurant.h"

namespace quillan {
namespace {

// Both ends are written together from one range, so a pair never mixes two restaurants.
void publish(IdRange (Restaurant::*range)() const, int& start, int& end) {
    if (const Restaurant* restaurant = runningRestaurant()) {
        const IdRange ids = (restaurant->*range)();
        start = ids.first;
        end = ids.last;
    }
}

} // namespace

int MachineStart = kFirstAppliance, MachineEnd = 1006;
int FoodStart = kFirstIngredient, FoodEnd = 64;
int DecorStart = kFirstInteriorItem, DecorEnd = 11010;
int FinalRecipeStart = 0, FinalRecipeEnd = 0;

void setMachineLoop() {
    publish(&Restaurant::applianceIds, MachineStart, MachineEnd);
}

void setFoodLoop() {
    publish(&Restaurant::ingredientIds, FoodStart, FoodEnd);
}

void setDecorationLoop() {
    publish(&Restaurant::interiorIds, DecorStart, DecorEnd);
}

void setRecipeLoopValue() {
    publish(&Restaurant::finalDishIds, FinalRecipeStart, FinalRecipeEnd);
}

int getKitchenStoragePlace() {
    const Restaurant* restaurant = runningRestaurant();
    return restaurant ? restaurant->storage() : -1;
}

} // namespace quillan
