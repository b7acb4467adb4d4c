/*
 * Builds the kitchen from its description, finds the station under a tap and sends the chef to one
 * station at a time. The constructor lets setupPlayArea add the stations, then lists them in tap
 * order, counter places last, and passes the cooked and burnt events of the description's stations
 * to the listener. addActionInQ appends to the chef's queue, and playChef takes one station from
 * its front if she is free, so it has to be called again for the next.
 */
#include "restaurants/shared/kitchen.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_actions.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "play/chef.h"
#include "play/counter.h"
#include "play/food_truck_layer.h"
#include "play/station_feedback.h"
#include "play/station_unlocks.h"
#include "records/items.h"
#include "records/running.h"
#include "restaurants/shared/cook_bar.h"

namespace quillan {
namespace {

// Sizes both ChefPOS and byIdentity_, which are indexed by identity directly, so the ids in a
// description must lie between 0 and 49.
constexpr int kIdentityCount = 50;
constexpr int kChefDepth = 30;

/// Counter places are reached through their customers, never by a tap of their own.
constexpr StationRow kCounterRows[kCounterPlaces] = {
    {.id = 1, .tap = OnTap::None},
    {.id = 2, .tap = OnTap::None, .step = kServeStep},
    {.id = 3, .tap = OnTap::None, .step = kServeStep},
    {.id = 4, .tap = OnTap::None, .step = kServeStep},
};

} // namespace

Kitchen::Kitchen(const Description& description, KitchenListener& listener)
    : description_(description), listener_(listener), byIdentity_(kIdentityCount) {
    ChefPOS.assign(kIdentityCount, description.chefStart);
    CustomerPOSGL.assign(description.customerPoints.begin(), description.customerPoints.end());

    // Has to come before the loop, where station() throws for a row whose station has not been
    // added.
    description.setupPlayArea(*this);
    // The order of the rows becomes the tap order: where two stations overlap, the earlier row is
    // asked first.
    for (const StationRow& row : description.stations) {
        ChefPOS[row.id] = row.chef;
        watch(*tapOrder_.emplace_back(&station(row.id)));
    }
    for (int place = 0; place < kCounterPlaces; ++place) {
        const StationRow& row = kCounterRows[place];
        ChefPOS[row.id] = description.servingPoints[place];
        // Counter places are not passed to watch(), so no cooked or burnt event of theirs reaches
        // the listener.
        byIdentity_[row.id] = tapOrder_.emplace_back(add<Station>({.at = kParked}, "", row, true, *this));
        byIdentity_[row.id]->setIndex(place);
    }
    createChef();
}

void Kitchen::createChef() {
    chef_ = add<ChefClass>({.at = description_.chefStart, .depth = kChefDepth});
    chef_->showCharacterAngle(Facing::DownRight);
}

void Kitchen::watch(Station& station) {
    station.on(Event::Cooked, [this, &station] { listener_.onFoodCooked(station); });
    station.on(Event::Burnt, [this, &station] {
        station.bar().stopItemProgress(rules().burntBarShrink);
        listener_.onFoodBurnt(station);
    });
}

Station* Kitchen::addStation(int identity, std::string_view picture, const Placement& placement, bool open) {
    return addStationTo(this, identity, picture, placement, open);
}

Station* Kitchen::addStationTo(Node* parent, int identity, std::string_view picture, const Placement& placement,
                               bool open) {
    // The row is found before the node is added, so an unknown identity throws without leaving a
    // sprite behind. Adding an identity twice makes the later station the one that is found.
    for (const StationRow& row : description_.stations)
        if (row.id == identity)
            return byIdentity_[identity] = parent->add<Station>(placement, picture, row, open, *this);
    throw std::logic_error(format("station %d is not in the description", identity));
}

Station* Kitchen::findStation(int identity) const {
    // The table starts out full of nulls, so an identity in range that was never added gives null
    // too.
    return identity >= 0 && identity < kIdentityCount ? byIdentity_[identity] : nullptr;
}

Station& Kitchen::station(int identity) const {
    if (Station* found = findStation(identity))
        return *found;
    throw std::logic_error(format("station %d has not been built", identity));
}

std::vector<Station*> Kitchen::slots(const std::vector<int>& identities) const {
    std::vector<Station*> found;
    for (int identity : identities) {
        // The index follows the order of the list, not the identity: {7, 5} gives station 7 index
        // 0 and station 5 index 1. A later call with the same station overwrites it.
        station(identity).setIndex(static_cast<int>(found.size()));
        found.push_back(&station(identity));
    }
    return found;
}

Station* Kitchen::stationAt(Vec2 point) const {
    const Node* claimed = nullptr;
    for (Station* station : tapOrder_) {
        // A claim without a tap shuts out other regions, and the search ends at the first station
        // of one. With regions A, A, B, A and a claim by the first, the second is still asked but
        // the fourth is not, so stations that share a region should be neighbours in tap order.
        if (claimed && station->claimedRegion() != claimed)
            return nullptr;
        if (station->takesTapAt(point))
            return station;
        if (station->claims(point))
            claimed = station->claimedRegion();
    }
    return nullptr;
}

bool Kitchen::refusesTapAt(Vec2 point) const {
    return std::any_of(tapOrder_.begin(), tapOrder_.end(),
                       [point](const Station* station) { return station->refusesTapAt(point); });
}

void Kitchen::addActionInQ(Station& station) {
    chefQueue_.push_back(&station);
    station.expectChef();
}

void Kitchen::playChef() {
    if (chefQueue_.empty() || chef_->getIsChefBusy())
        return;
    Station* next = chefQueue_.front();
    // The station leaves the queue before the visit starts, so whatever the visit sets off finds
    // only those still waiting.
    chefQueue_.pop_front();
    // An InTurn station keeps its place in the queue but needs no walk: the arrival is reported at
    // once.
    if (next->row().tap == OnTap::InTurn)
        FoodTruckLayer::of(*this)->ChefReachCallback(next);
    else
        chef_->MoveTowards(next);
}

void Kitchen::dropEverything() {
    chefQueue_.clear();
    // Every station is told, not just the queued ones, because the one she is walking to has
    // already left the queue.
    for (Station* station : tapOrder_)
        station->forgetChef();
    chef_->removeAllItemFromChefHand();
}

bool Kitchen::wrongMove() {
    chef_->Animation_WrongItem();
    listener_.onWrongMove();
    return false;
}

bool Kitchen::noSpace(Vec2 at, std::optional<bool> wrong) {
    addTextPopupGL(parent(), "No Space", at);
    // The && decides whether wrongMove() runs at all; the result is false either way.
    return wrong.value_or(rules().noSpaceIsWrong) && wrongMove();
}

void Kitchen::play(const CookingSound& sound, float cookSeconds) {
    // The name's first character is read before anything else, so the pointer must not be null.
    if (*sound.name)
        run(act::sequence({act::delay(sound.after.of(cookSeconds)),
                           SoundAction(sound.name, sound.lasting.of(cookSeconds), sound.loops)}));
}

void Kitchen::InitialAutoStartProcess() {
    for (const auto& appliance : appliances_)
        appliance->open();
}

void Kitchen::stopAllProgress() {
    for (Station* station : tapOrder_)
        station->bar().stopItemProgress();
}

void Kitchen::CheckBurnableItems() {
    for (Station* station : tapOrder_)
        if (station->getIsItemReady() && station->cooking().burnSeconds > 0)
            station->unburn();
}

bool owns(int item) {
    // The answer depends on the country and truck that are running at the time of the call.
    return getItemLevel(RunningCountry, RunningTruck, item) > 0;
}

bool hasSlot(int machine, int index) {
    // The unlock space is a count: 2 opens slots 0 and 1.
    return index < getUnlockSpace(machine);
}

} // namespace quillan
