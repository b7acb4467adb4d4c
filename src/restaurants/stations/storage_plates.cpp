/*
 * Builds the storage plates and lets the chef lay down, take back or swap a dish on them. act
 * decides between these from the plate's content and the hand, and the plate's events then drive
 * the picture: Cooked sets which dish is drawn and its size, and Used moves one newly laid on an
 * empty plate. Burnt food is never stored.
 */
#include "restaurants/stations/storage_plates.h"

#include <algorithm>

#include "catalogue/restaurant.h"
#include "play/chef.h"
#include "play/dish_picture.h"
#include "play/level_state.h"
#include "restaurants/looks/phases.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

constexpr float kStoredDishSize = 100;

class StoragePlateRules : public Appliance {
public:
    using Appliance::Appliance;

    Station* aim(Station& tapped) const override { return isHintAvailable ? nullptr : &tapped; }

    bool act(Station& plate) override {
        ChefClass& chef = kitchen_.chef();
        const bool holdsDish = plate.getIsItemReady();
        if (holdsDish && chef.isChefHandFree()) {
            pickUp(plate, "");
            return true;
        }

        // Burnt items are skipped, and the first good one is used. With none, a full plate makes
        // it a wrong move, while an empty plate just returns false.
        const auto good = std::find_if_not(chef.hand().begin(), chef.hand().end(), std::mem_fn(&HeldItem::burnt));
        if (good == chef.hand().end())
            return holdsDish && kitchen_.wrongMove();
        // The id is copied because removing the item from the hand can invalidate the iterator.
        const int dish = good->id;
        // In a swap the held dish leaves first, which makes room for the stored one, and the plate
        // is filled only after its old dish is gone: with 7 in hand and 4 on the plate, the chef
        // ends with 4 and the plate with 7.
        chef.removeItemFromChefHand(dish, true);
        if (holdsDish)
            pickUp(plate, "");
        plate.fill(dish);
        if (!holdsDish)
            plate.announce(Event::Used);
        return true;
    }
};

// Plate 2 gets the identity kFirstStoragePlate + 2, and the same index picks its position, its
// picture and whether storage has unlocked it.
Station* addPlate(Kitchen& kitchen, const StoragePlates& plates, int index) {
    Station* plate = kitchen.addStation(kFirstStoragePlate + index, format(plates.picture, index),
                                        {.at = plates.at[index], .depth = plates.depth, .anchor = plates.anchor},
                                        hasSlot(runningOrFirstRestaurant().storage(), index));
    // During a hint the plate normally lets touches pass; with `refuses` it takes them, and aim
    // then gives no station.
    plate->setTouchTest([plate, refuses = kitchen.rules().binAndPlatesRefuseHintTaps](Vec2 point) {
        return (refuses || !isHintAvailable) && plate->isHit(point);
    });

    Sprite* dish = addSprite(plate, "TempTex.png",
                             {.at = Vec2{plate->width() / 2, 0} + plates.dishAt, .depth = 1, .anchor = kFoot});
    addCentred(plate, plates.front, 5);
    reveal(plate, kWhileReady, dish);
    // The scale is set after each change of picture, so that every dish is fitted to the same
    // size.
    plate->on(Event::Cooked, [dish](const Cooking& stored) {
        showDish(*dish, stored.dish);
        AdjustScale1(dish, kStoredDishSize);
    });
    // Only a dish laid on an empty plate moves; one swapped for another stands still.
    plate->on(Event::Used, [plate, dish] { animateDish(*dish, plate->getReceipe()); });
    return plate;
}

} // namespace

void install(Kitchen& kitchen, const StoragePlates& plates) {
    auto rules = std::make_unique<StoragePlateRules>(kitchen);
    for (int index = 0; index < kStoragePlateCount; ++index)
        addPlate(kitchen, plates, index)->assign(*rules, {Role::StoragePlate});
    kitchen.addAppliance(std::move(rules));

    Station& first = kitchen.station(kFirstStoragePlate);
    // An empty unlockName turns the sparkle off. It must not be null, as its first character is
    // read.
    if (first.isOpen() && *plates.unlockName)
        sparkleOnce(&first, plates.unlockName);
}

} // namespace quillan
