/*
 * Furnishes the dining room from the running truck's layout and redraws it as levels are bought.
 * Each layout item becomes a furnishing whose look showLevel derives from the stored level, both
 * at construction and in UpdateItem. Scenery either stays as it is or follows an item's level, in
 * which case it is remembered for later redraws. As a backdrop the room gets a further pass that
 * adds a veil and hides unbought items.
 */
#include "upgrades/dining_room.h"

#include <algorithm>

#include "catalogue/interior.h"
#include "catalogue/recipes.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/particles.h"
#include "records/running.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

constexpr float kMuteDelay = 0.2f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kSecondsPerDish = 3;
constexpr float kDishSide = 55;
constexpr int kVeilDepth = 1000;

// An unbought item shows its own unbought picture if it has one. Otherwise level 0 is raised to 1,
// so that a numbered picture previews the first level. Items without a picture pattern get their
// name from the catalogue.
std::string pictureOf(const RoomItem& item) {
    const int level = interiorLevel(item.id);
    if (level == 0 && item.unbought.picture)
        return item.unbought.picture;
    return item.picture ? format(item.picture, std::max(level, 1)) : getInteriorImageName(item.id);
}

void showLevel(const DiningRoom::Furnishing& furnishing) {
    const RoomItem& item = *furnishing.item;
    const bool bought = interiorLevel(item.id) > 0;
    furnishing.sprite->setTexture(pictureOf(item));
    furnishing.sprite->setOpacity(bought ? 255 : item.unbought.opacity);
    if (furnishing.standIn)
        furnishing.standIn->setVisible(!bought);
    if (furnishing.dishDisplay)
        furnishing.dishDisplay->setVisible(bought);
}

// The picture name is formatted with the followed item's level. With fromLevel 2, the sprite is
// hidden at level 1 and appears at level 2.
void showLevel(const Scenery& scenery, Sprite& sprite) {
    const int level = interiorLevel(scenery.follows);
    sprite.setTexture(format(scenery.picture, level));
    sprite.setVisible(level >= scenery.fromLevel);
}

Node* addDishDisplay(Node* carrier, const DishDisplay& display) {
    MSSprite* sprite = addSprite(carrier, display.firstPicture, {.at = display.at, .anchor = Vec2{0.5f, 0}});
    AdjustScale1(sprite, kDishSide);
    std::vector<Action> slides;
    for (int dish : display.dishes) {
        // The sprite runs this action itself, so the captured pointer lasts as long as the action.
        // The scale is set again for each dish, because it depends on the picture's size.
        slides.push_back(act::call([sprite, dish] {
            sprite->setTexture(getItemImageName(dish, false));
            AdjustScale1(sprite, kDishSide);
        }));
        slides.push_back(act::delay(kSecondsPerDish));
    }
    // With four dishes, a full round takes 12 s.
    sprite->run(act::loop(std::move(slides)));
    return sprite;
}

void sparkle(Node* sprite) {
    auto* stars = sprite->add<ParticleSystem>({.at = sprite->centre()}, "DecorationStar.plist",
                                              ParticleSystem::Start::RemoveWhenDone);
    stars->style().area = sprite->centre();
    // Wider items get more stars: a sprite 200 wide gets 100.
    stars->style().count = static_cast<int>(sprite->width() / 2);
}

} // namespace

DiningRoom::DiningRoom(Use use) {
    after(kMuteDelay, [] { audio().setMusicVolume(0); });
    createPlayarea(TruckConfig(RunningTruck));
    if (use == Use::Backdrop)
        PlayAreaSetup();
}

void DiningRoom::createPlayarea(const RoomLayout& layout) {
    for (const RoomItem& item : layout.items)
        addItem(item);
    for (const Scenery& scenery : layout.scenery)
        addScenery(scenery);
}

void DiningRoom::addItem(const RoomItem& item) {
    // Keeps a pointer to the layout's item, so the layout must outlive the room.
    Furnishing furnishing{.item = &item, .sprite = addSprite(this, "", item.place)};
    if (item.unbought.standIn) {
        Placement place = item.place;
        place.depth = item.unbought.standInDepth;
        furnishing.standIn = addSprite(this, item.unbought.standIn, place);
    }
    if (item.backing)
        addSprite(furnishing.sprite, item.backing->picture, item.backing->place);
    if (item.display)
        furnishing.dishDisplay = addDishDisplay(furnishing.sprite, *item.display);
    showLevel(furnishing);
    furnishings_.push_back(furnishing);
}

void DiningRoom::addScenery(const Scenery& scenery) {
    MSSprite* sprite = addSprite(this, scenery.follows ? "" : scenery.picture, scenery.place);
    // Without an item to follow, the picture is a plain file name and is never redrawn.
    if (scenery.follows) {
        showLevel(scenery, *sprite);
        followers_.push_back({&scenery, sprite});
    }
    if (scenery.blinksWith)
        sprite->run(act::forever(act::animate({scenery.picture, scenery.blinksWith}, kBlinkSeconds)));
}

void DiningRoom::PlayAreaSetup() {
    addSprite(this, "NewBeforeBG.png", kScreenCentre, kVeilDepth);
    for (const Furnishing& furnishing : furnishings_)
        furnishing.sprite->setVisible(interiorLevel(furnishing.item->id) > 0 || furnishing.item->unbought.showsInPlay);
}

void DiningRoom::UpdateItem(int id) {
    for (const Furnishing& furnishing : furnishings_) {
        if (furnishing.item->id != id)
            continue;
        showLevel(furnishing);
        sparkle(furnishing.sprite);
    }
    // Followers are all redrawn, whichever item was bought, and get no sparkle.
    for (const Fixture& follower : followers_)
        showLevel(*follower.scenery, *follower.sprite);
}

} // namespace quillan
