/*
 * Drives a level as a player would: it finds a point that reaches a station or a customer, taps
 * there and runs frames until the effect shows. start() has to come first, because the lookups of
 * stations, customers and hints go through truck_, which it sets. A condition that does not come
 * true within its limit ends in a std::runtime_error.
 */
#include "support/level_play.h"

#include <stdexcept>

#include "engine/format.h"
#include "play/customer_flow.h"
#include "support/tap_points.h"

namespace quillan {

void LevelPlay::start(const LevelOptions& options) {
    prepare(*this, {options.truck, options.level, options.upgraded, options.taught});
    // Has to stand between the two calls around it: prepare() chooses the restaurant that these
    // levels are written to, and enter() builds the kitchen from them.
    for (const auto& [item, level] : options.items)
        setOwnedLevel(item, level);
    truck_ = &enter(*this);

    // Two orders over five entries give 0, 1, 0, 1, 0. An empty list leaves the level's own orders
    // and, tested first, keeps the remainder from dividing by zero.
    for (std::size_t ordinal = 0; !options.orders.empty() && ordinal < CustActivity.size(); ++ordinal)
        CustActivity[ordinal] = options.orders[ordinal % options.orders.size()];
    // Follows the orders so that the first entry is the taught dish alone, even when orders were
    // given.
    if (options.teaches != kNoDish) {
        isHintAvailable = true;
        SelectedHintActivity = options.teaches;
        CustActivity[0] = {options.teaches};
    }
    if (!waitUntil([] { return isShopOpenOrCloseGL; }))
        throw std::runtime_error("the shop does not open");
}

std::vector<int> LevelPlay::hand() const {
    std::vector<int> ids;
    for (const HeldItem& item : chef().hand())
        ids.push_back(item.id);
    return ids;
}

int LevelPlay::hintStep() const {
    const WalkThroughHint* steps = truck_->guide().steps();
    return steps ? steps->getCurrentHint() : kNoHintStep;
}

const Spotlight* LevelPlay::litSpotlight() const {
    const WalkThroughHint* steps = truck_->guide().steps();
    return steps && steps->isVisible() ? &spotlightOf(*steps) : nullptr;
}

void LevelPlay::tapStation(int identity) {
    // If the lit spotlight offers no point on the station, the search is repeated without that
    // limit before giving up.
    std::optional<Vec2> point = tapPointOf(*truck_, station(identity), litSpotlight());
    if (!point)
        point = tapPointOf(*truck_, station(identity));
    if (!point)
        throw std::runtime_error(
            format("no tap reaches station %d: it is %s", identity,
                   station(identity).isOpen() ? "hidden, covered or not answering now" : "locked"));
    tap(*point);
}

// A tap that queues the station has had its effect once the queue mark is gone, while one that
// does not queue is given the restaurant's directTapDelay instead.
void LevelPlay::use(int identity) {
    tapStation(identity);
    if (station(identity).isQueued())
        awaitChefAt(station(identity));
    else
        wait(truck_->description().rules.directTapDelay);
}

void LevelPlay::use(std::initializer_list<int> identities) {
    for (int identity : identities)
        use(identity);
}

void LevelPlay::awaitChefAt(const Station& station) {
    if (!waitUntil([&] { return !station.isQueued(); }))
        throw std::runtime_error(format("the chef does not come to station %d", station.getIdentity()));
}

Character& LevelPlay::awaitCustomer() {
    Character* found = nullptr;
    // Keeps the first customer that qualifies, in the order of the customer layer. One who is
    // settled, cannot be touched or has nothing left to order is passed over.
    const auto somebodyOrders = [&] {
        for (Character* customer : truck_->getCustomerLayer()->customers())
            if (!found && customer->isUnsettled() && customer->isEnableTouch() && customer->getRemainingActCount() > 0)
                found = customer;
        return found != nullptr;
    };
    if (!waitUntil(somebodyOrders, 20))
        throw std::runtime_error("no customer comes");
    return *found;
}

void LevelPlay::tapCustomer(const Character& customer) {
    const std::optional<Vec2> point = tapPointOf(*truck_, customer, litSpotlight());
    if (!point)
        throw std::runtime_error(format("no tap reaches the customer at place %d", customer.getCharacterPlace()));
    tap(*point);
}

// The chef serves at a counter station numbered from kFirstCounterPlace, so a customer at place 2
// is served at kFirstCounterPlace + 2.
void LevelPlay::serve(const Character& customer) {
    tapCustomer(customer);
    awaitChefAt(station(kFirstCounterPlace + customer.getCharacterPlace()));
}

void LevelPlay::acceptSecondChance() {
    secondsUntil([this] { return hasPopup("SecondChance"); });
    wait(1);
    tap("SCAdButton.png");
    secondsUntil([this] { return popups().empty(); });
}

void LevelPlay::takeSecondChance() {
    acceptSecondChance();
    secondsUntil([this] { return truck().isPlaying(); });
}

double LevelPlay::secondsUntil(const std::function<bool()>& condition, double limit) {
    const double start = seconds();
    if (!waitUntil(condition, limit))
        throw std::runtime_error(format("what was awaited has not happened in %g seconds", limit));
    return seconds() - start;
}

double LevelPlay::secondsUntilReady(int identity) {
    return secondsUntil([&] { return station(identity).getIsItemReady(); });
}

double LevelPlay::secondsUntilBurnt(int identity) {
    return secondsUntil([&] { return station(identity).getIsBurned(); });
}

} // namespace quillan
