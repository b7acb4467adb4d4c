/*
 * Describes the game as JSON for the driver's nodes and state commands. nodesReport lists what is
 * shown, while stateReport gives the screen, the popups and the new sounds and, if the game has a
 * FoodTruck, lets addLevel add the level's details. Customers and stations carry a tap point, so a
 * script can act on what it has read.
 */
#include "driver/reports.h"

#include "play/character.h"
#include "play/chef.h"
#include "support/tap_points.h"

namespace quillan {
namespace {

Json customersReport(const FoodTruck& truck) {
    std::vector<Json> customers;
    // Settled customers are left out, so an entry's index in the list need not match the
    // customer's place.
    for (const Character* customer : truck.getCustomerLayer()->customers())
        if (customer->isUnsettled())
            customers.push_back(Json::object({{"place", customer->getCharacterPlace()},
                                              {"type", static_cast<int>(customer->getCustomerType())},
                                              {"order", Json::list(customer->getActivityList())},
                                              {"patience", customer->getCustomerProgress()},
                                              {"tap", tapPointOf(truck, *customer)}}));
    return Json::list(customers);
}

Json stationsReport(const FoodTruck& truck) {
    std::vector<Json> stations;
    // Stations of the serving step are skipped. The others are told apart by identity, not by
    // their index in the list.
    for (const Station* station : truck.kitchen().stations())
        if (station->step() != kServeStep)
            stations.push_back(Json::object({{"identity", station->getIdentity()},
                                             {"open", station->isOpen()},
                                             {"busy", station->getIsBusy()},
                                             {"ready", station->getIsItemReady()},
                                             {"burned", station->getIsBurned()},
                                             {"recipe", station->getReceipe()},
                                             {"tap", tapPointOf(truck, *station)}}));
    return Json::list(stations);
}

// Appends to the keys already in state. Members is a vector, so the keys are written in this
// order, and the driver's tests compare some neighbouring ones as text.
void addLevel(Json::Members& state, const FoodTruck& truck) {
    std::vector<int> hand;
    for (const HeldItem& item : truck.kitchen().chef().hand())
        hand.push_back(item.id);
    // This may be null; hintStep is then kNoHintStep, so that the key is present either way.
    const WalkThroughHint* steps = truck.guide().steps();
    state.insert(state.end(), {{"hand", Json::list(hand)},
                               {"protests", truck.kitchen().chef().protests()},
                               {"coins", truck.getTopPanel()->getEarnCoin()},
                               {"hintStep", steps ? steps->getCurrentHint() : kNoHintStep},
                               {"customers", customersReport(truck)},
                               {"stations", stationsReport(truck)}});
}

} // namespace

Json nodesReport() {
    std::vector<Json> nodes;
    // The kind of an item is told by its key: its name stands under "text" or under "picture".
    for (const ShownItem& item : shownItems())
        nodes.push_back(Json::object(
            {{item.isText ? "text" : "picture", item.name}, {"box", item.box}, {"opacity", item.node->opacity()}}));
    return Json::list(nodes);
}

Json stateReport(Game& game, std::size_t& soundsReported) {
    const std::vector<std::string>& played = game.sounds().played();
    // Should the list of played sounds have become shorter since the last report, the old count
    // would point past its end. Otherwise this changes nothing: with 3 of 5 sounds reported, the
    // last two are listed and the count becomes 5.
    soundsReported = std::min(soundsReported, played.size());
    Json::Members state{{"screen", game.screen()},
                        {"popups", Json::list(game.popups())},
                        {"sounds", Json::list(std::vector(played.begin() + soundsReported, played.end()))}};
    soundsReported = played.size();
    // Without a truck the report ends after the sounds, so a script must not count on the level's
    // keys.
    if (const FoodTruck* truck = game.find<FoodTruck>())
        addLevel(state, *truck);
    return Json::object(state);
}

} // namespace quillan
