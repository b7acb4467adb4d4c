#include "support/bot/outlook.h"

#include <algorithm>
#include <utility>

#include "play/character.h"
#include "restaurants/shared/cook_bar.h"

namespace quillan::bot {
namespace {

constexpr int kIdentities = 64;
/// A guess, for food that has not been started yet.
constexpr float kUsualCookSeconds = 5;

Stock stockOf(const Station& station) {
    Stock stock{.item = station.getReceipe()};
    const Cooking& cooking = station.cooking();
    if (station.getIsBurned()) {
        stock.state = Stock::Burnt;
    } else if (station.getIsItemReady()) {
        stock.state = Stock::Ready;
        if (station.isBurning())
            stock.burnsIn = cooking.burnSeconds * station.bar().shareLeft();
    } else if (station.getIsBusy()) {
        stock.state = Stock::Coming;
        stock.readyIn = cooking.readyAfter * station.bar().shareLeft();
    }
    return stock;
}

const ToppingPair* pairFor(const Station& station, int base) {
    const bool needsUnlocking = station.duty().role == Role::Topping;
    for (const ToppingPair& pair : station.duty().pairs)
        if (pair.base == base && (!needsUnlocking || owns(pair.topped)))
            return &pair;
    return nullptr;
}

} // namespace

bool isDirect(const Station& station) {
    const OnTap tap = station.row().tap;
    return tap != OnTap::None && !station.needsChef();
}

Outlook::Outlook(const FoodTruck& truck, std::span<Station* const> underWay)
    : stocks_(kIdentities), hand_(truck.kitchen().chef().hand()),
      handCapacity_(static_cast<int>(truck.kitchen().chef().handCapacity())),
      chefAt_(truck.kitchen().chef().position()) {
    for (Station* station : truck.kitchen().stations())
        if (station->isOpen())
            stock(*stations_.emplace_back(station)) = stockOf(*station);
    // A load that waits for a shelf is saved by emptying one.
    for (const Station* hearth : stations_)
        if (hearth->duty().role == Role::Hearth)
            for (const Station* shelf : hearth->duty().feeds)
                stock(*shelf).burnsIn = std::min(at(*shelf).burnsIn, at(*hearth).burnsIn);

    for (const Character* customer : truck.getCustomerLayer()->customers())
        if (customer->isUnsettled() && customer->getRemainingActCount() > 0)
            guests_.push_back({customer, &truck.kitchen().station(kFirstCounterPlace + customer->getCharacterPlace()),
                               customer->getActivityList(), customer->getCustomerProgress()});
    for (Station* station : underWay)
        apply(*station);
}

const Station* Outlook::plateFor(const Station& part) const {
    for (const Station* plate : part.duty().feeds)
        if (plate->isOpen() && pairFor(part, at(*plate).state == Stock::Empty ? 0 : at(*plate).item))
            return plate;
    return nullptr;
}

const ToppingPair* Outlook::pairAppliedBy(const Station& station) const {
    if (station.duty().role == Role::Source) {
        const Station* plate = plateFor(station);
        return plate ? pairFor(station, at(*plate).state == Stock::Empty ? 0 : at(*plate).item) : nullptr;
    }
    if (const Duty& duty = station.duty(); duty.inListedOrder) {
        const auto first = std::ranges::find_if(
            duty.pairs, [this](const ToppingPair& pair) { return std::ranges::count(hand_, HeldItem{pair.base}) > 0; });
        return first == duty.pairs.end() ? nullptr : &*first;
    }
    // A topping goes onto the latest pick-up that takes it, a slot's food onto the earliest.
    const ToppingPair* applied = nullptr;
    for (const HeldItem& held : hand_)
        if (const ToppingPair* pair = held.burnt ? nullptr : pairFor(station, held.id))
            applied = !applied || station.duty().role == Role::Topping ? pair : applied;
    return applied;
}

int Outlook::nextToStore() const {
    const auto good = std::ranges::find(hand_, false, &HeldItem::burnt);
    return good == hand_.end() ? -1 : static_cast<int>(good - hand_.begin());
}

int Outlook::nextToThrowAway() const {
    const auto burnt = std::ranges::find(hand_, true, &HeldItem::burnt);
    return static_cast<int>(burnt == hand_.end() ? std::ssize(hand_) - 1 : burnt - hand_.begin());
}

void Outlook::apply(Station& station) {
    if (station.isQueued() && !isDirect(station)) {
        chefAt_ = ChefPOS[station.getIdentity()];
        ++walksUnderWay_;
    }
    if (station.step() == kServeStep)
        serve(station);
    switch (station.duty().role) {
    case Role::Source:
        useSource(station);
        break;
    case Role::Slot:
    case Role::Hearth:
        useSlot(station);
        break;
    case Role::StoragePlate:
        useStoragePlate(station);
        break;
    case Role::Topping:
        if (pairAppliedBy(station) || !station.duty().dish) {
            changeHeldDish(station);
            break;
        }
        [[fallthrough]];
    case Role::Dispenser:
        if (roomInHand() > 0)
            hand_.push_back({station.duty().dish});
        break;
    case Role::Dustbin:
        if (!hand_.empty())
            hand_.erase(hand_.begin() + nextToThrowAway());
        break;
    default:
        break;
    }
    stock(station).touched = true;
}

void Outlook::serve(const Station& place) {
    const auto guest = std::ranges::find(guests_, &place, &Guest::place);
    if (guest == guests_.end())
        return;
    for (auto held = hand_.begin(); held != hand_.end();) {
        const auto ordered = held->burnt ? guest->order.end() : std::ranges::find(guest->order, held->id);
        if (ordered == guest->order.end()) {
            ++held;
            continue;
        }
        guest->order.erase(ordered);
        guest->patience = 100;
        held = hand_.erase(held);
    }
}

void Outlook::useSource(const Station& source) {
    const Duty& duty = source.duty();
    if (!duty.pairs.empty()) {
        if (const Station* plate = plateFor(source))
            stock(*plate) = {.state = Stock::Coming, .item = pairAppliedBy(source)->topped, .touched = true};
        return;
    }
    const auto slot = std::ranges::find_if(
        duty.feeds, [this](const Station* fed) { return fed->isOpen() && at(*fed).state == Stock::Empty; });
    if (slot == duty.feeds.end())
        return;
    const int item = duty.dish ? duty.dish : std::exchange(stock(source), {}).item;
    stock(**slot) = {.state = Stock::Coming, .item = item, .readyIn = kUsualCookSeconds, .touched = true};
}

void Outlook::useSlot(const Station& slot) {
    Stock& food = stock(slot);
    if (food.state == Stock::Empty) {
        if (slot.duty().dish)
            food = {.state = Stock::Coming, .item = slot.duty().dish, .readyIn = kUsualCookSeconds};
    } else if (food.state != Stock::Burnt && !slot.duty().pairs.empty()) {
        changeHeldDish(slot);
        food = {};
    } else if (roomInHand() > 0) {
        hand_.push_back({food.item, food.state == Stock::Burnt});
        food = {};
    }
}

void Outlook::useStoragePlate(const Station& plate) {
    const Stock stored = std::exchange(stock(plate), {});
    if (const int place = nextToStore(); place >= 0 && (stored.state == Stock::Empty || roomInHand() == 0)) {
        stock(plate) = {.state = Stock::Ready, .item = hand_[place].id};
        hand_.erase(hand_.begin() + place);
    }
    if (stored.state == Stock::Ready)
        hand_.push_back({stored.item});
}

void Outlook::changeHeldDish(const Station& station) {
    if (const ToppingPair* pair = pairAppliedBy(station)) {
        hand_.erase(std::ranges::find(hand_, HeldItem{pair->base}));
        hand_.push_back({pair->topped});
    }
}

} // namespace quillan::bot
