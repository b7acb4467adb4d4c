#pragma once

#include <deque>

#include "engine/layer.h"
#include "restaurants/shared/appliance.h"

namespace quillan {

class ChefClass;

/// What the level hears from its kitchen.
class KitchenListener {
public:
    /// The chef has protested.
    virtual void onWrongMove() {}
    virtual void onFoodCooked(Station& slot) = 0;
    virtual void onFoodBurnt(Station& slot) = 0;
    virtual void onThrownAway() = 0;

protected:
    ~KitchenListener() = default;
};

/// The layer of scenery and stations, with the chef and the queue of stations that she is to visit.
class Kitchen : public Layer {
public:
    Kitchen(const Description& description, KitchenListener& listener);

    // Building

    /// Adds the sprite of one of the description's stations. A locked one starts out hidden.
    Station* addStation(int identity, std::string_view picture, const Placement& placement, bool open = true);
    /// The same as a child of a piece of scenery.
    Station* addStationTo(Node* parent, int identity, std::string_view picture, const Placement& placement, bool open);
    void addAppliance(std::unique_ptr<Appliance> appliance) { appliances_.push_back(std::move(appliance)); }

    // Finding

    const HouseRules& rules() const { return description_.rules; }
    KitchenListener& listener() const { return listener_; }
    ChefClass& chef() const { return *chef_; }
    /// In tap order, with the counter places last.
    const std::vector<Station*>& stations() const { return tapOrder_; }
    /// Null for an identity that the kitchen lacks.
    Station* findStation(int identity) const;
    Station& station(int identity) const;
    /// Also numbers them as the slots of one appliance.
    std::vector<Station*> slots(const std::vector<int>& identities) const;
    /// The first station in tap order that takes a tap there, or null.
    Station* stationAt(Vec2 point) const;
    /// A station there would take the tap at another moment.
    bool refusesTapAt(Vec2 point) const;

    // The chef

    void addActionInQ(Station& station);
    /// Sends her to the station that has waited longest, unless she is walking.
    void playChef();
    /// Empties her queue and her hand.
    void dropEverything();
    /// She protests. Always false, so that a station can return it as having had no effect.
    bool wrongMove();
    /// "No Space". `wrong` overrides the house rule on whether she protests too. Always false.
    bool noSpace(Vec2 at, std::optional<bool> wrong = std::nullopt);

    // Cooking

    void play(const CookingSound& sound, float cookSeconds);
    void InitialAutoStartProcess();
    void stopAllProgress();
    /// Makes all food that is burning or burnt on its slot good again.
    void CheckBurnableItems();

private:
    void createChef();
    void watch(Station& station);

    const Description& description_;
    KitchenListener& listener_;
    std::vector<Station*> byIdentity_;
    std::vector<Station*> tapOrder_;
    std::vector<std::unique_ptr<Appliance>> appliances_;
    std::deque<Station*> chefQueue_;
    ChefClass* chef_ = nullptr;
};

/// The player has the ingredient, appliance or dish.
bool owns(int item);
/// The machine's upgrades have opened that slot, counting from 0.
bool hasSlot(int machine, int index = 0);

} // namespace quillan
