#include "support/bot/bot.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "catalogue/goals.h"
#include "engine/director.h"
#include "engine/format.h"
#include "hud/level_complete_screen.h"
#include "hud/spotlight.h"
#include "play/character.h"
#include "play/customer_flow.h"
#include "play/tutorial_state.h"
#include "support/bot/accounts.h"
#include "support/bot/planner.h"
#include "support/tap_points.h"

namespace quillan {
namespace {

// In seconds.
constexpr double kBetweenTaps = 0.249;
constexpr double kBetweenLooks = 0.049;
constexpr double kBetweenSearches = 1;
constexpr double kBeforeRepeatingStep = 3;
constexpr double kBeforeAbandoningStep = 20;
constexpr double kBeforeBreakingRule = 60;

/// Clear of the stations, the customers and the top panel's buttons.
constexpr Vec2 kNowhere{250, 638};
constexpr const char* kDeclineButton = "NewUIPopupClose4.png";

FoodTruck& runningTruck(const Game& game) {
    if (FoodTruck* truck = game.find<FoodTruck>())
        return *truck;
    throw std::runtime_error("the bot needs a running level, and the screen is \"" + game.screen() + '"');
}

const LevelCompleteScreen* resultScreenOf(const FoodTruck& truck) {
    for (const auto& child : truck.children())
        if (child->tag() == LevelEndPopupTag)
            if (const auto* screen = dynamic_cast<const LevelCompleteScreen*>(child.get()))
                return screen;
    return nullptr;
}

bool isReadyForChef(const Station& station) {
    return !station.appliance() || station.appliance()->check(station) == Readiness::Ready;
}

} // namespace

Bot::Bot(Game& game) : game_(game), truck_(runningTruck(game)), startedAt_(game.seconds()) {}

Outcome Bot::play() {
    if (!playUntil([this] { return isOver(); }))
        throw std::runtime_error("the level does not end: " + situation());
    const bool won = resultScreenOf(truck_)->isSuccess();
    return {won, truck_.getTopPanel()->results(), game_.seconds() - startedAt_, bot::describeResult(truck_, won)};
}

bool Bot::playUntil(const std::function<bool()>& condition, double limit) {
    for (const double end = game_.seconds() + limit; !condition(); game_.step()) {
        if (game_.seconds() >= end || isOver())
            return false;
        act();
    }
    return true;
}

bool Bot::isOver() const {
    return resultScreenOf(truck_) != nullptr;
}

std::string Bot::situation() const {
    return bot::describeKitchen(truck_);
}

void Bot::act() {
    const double now = game_.seconds();
    std::erase_if(underWay_, [now](const Tapped& tap) { return !tap.station->isQueued() && now >= tap.settlesAt; });
    if (now < restsUntil_)
        return;
    restsUntil_ = now + kBetweenLooks;

    if (truck_.childByTag(LevelEndPopupTag))
        return declineSecondChance();
    if (const WalkThroughHint* message = truck_.guide().message()) {
        if (message->isArmed())
            tap(kNowhere);
        return;
    }
    if (const WalkThroughHint* steps = truck_.guide().steps())
        return followSteps(*steps);
    if (truck_.isListening() && isShopOpenOrCloseGL && !isHintAvailable && !isComboHint && !wakeSleeper())
        cook();
}

void Bot::declineSecondChance() {
    if (const std::vector<ShownItem> buttons = game_.shown(kDeclineButton); !isOver() && !buttons.empty())
        tap(buttons.back().visibleBox.centre());
}

void Bot::followSteps(const WalkThroughHint& steps) {
    const double now = game_.seconds();
    if (std::exchange(stepNumber_, steps.stepsShown()) != steps.stepsShown() || stepNumber_ == 0)
        stepShownAt_ = stepRepeatsAt_ = now;

    const bool hasNoSteps = stepNumber_ > 0 && steps.getCurrentHint() == 0;
    if (steps.isArmed() && (hasNoSteps || now > stepShownAt_ + kBeforeAbandoningStep)) {
        abandonedStep_ = steps.getCurrentHint();
        tap(kNowhere);
    } else if (steps.isVisible() && truck_.isListening() && underWay_.empty() && now >= stepRepeatsAt_ &&
               takeStep(steps.getCurrentHint(), spotlightOf(steps))) {
        stepRepeatsAt_ = now + kBeforeRepeatingStep;
    }
}

bool Bot::takeStep(int step, const Spotlight& light) {
    const auto tapAt = [this](Station& station, std::optional<Vec2> point) {
        if (point)
            tap(station, *point);
        return point.has_value();
    };
    Kitchen& kitchen = truck_.kitchen();
    if (step == kServeStep)
        return std::ranges::any_of(truck_.getCustomerLayer()->customers(), [&](const Character* customer) {
            // The spotlight may also catch a neighbour.
            return std::ranges::any_of(customer->getActivityList(),
                                       [&](int dish) { return kitchen.chef().holds(dish); }) &&
                   tapAt(kitchen.station(kFirstCounterPlace + customer->getCharacterPlace()),
                         tapPointOf(truck_, *customer, &light));
        });
    Station* own = kitchen.findStation(step);
    if (!own) {
        // A lesson about a button.
        tap(light.hole().centre());
        return true;
    }
    const auto tryStation = [&](Station* station) {
        return station->step() == step && isReadyForChef(*station) &&
               tapAt(*station, tapPointOf(truck_, *station, &light));
    };
    return tryStation(own) || std::ranges::any_of(kitchen.stations(), tryStation);
}

bool Bot::wakeSleeper() {
    for (const Character* customer : truck_.getCustomerLayer()->customers()) {
        if (!customer->is(CustomerType::Sleep) || customer->getRemainingActCount() > 0)
            continue;
        if (const std::optional<Vec2> point = tapPointOf(truck_, *customer)) {
            tap(*point);
            return true;
        }
    }
    return false;
}

void Bot::cook() {
    std::vector<Station*> underWay;
    for (const Tapped& tap : underWay_)
        underWay.push_back(tap.station);
    // A customer who never loses patience can leave the dustbin as the only way on.
    givesUp_ = givesUp_ || game_.seconds() > tappedAt_ + kBeforeBreakingRule;
    const bool mayThrowAway = givesUp_ || !hasGoal(Goal::NoDustbin);
    for (Station* station : bot::planTaps(bot::Outlook(truck_, underWay), mayThrowAway)) {
        // With nothing under way the appliance itself knows best.
        if (underWay.empty() && !isReadyForChef(*station))
            continue;
        if (const std::optional<Vec2> point = pointOf(*station))
            return tap(*station, *point);
    }
}

std::optional<Vec2> Bot::pointOf(const Station& station) {
    if (station.step() == kServeStep) {
        const Character* customer = truck_.getCustomerLayer()->customerAtPlace(station.getIndex());
        return customer ? tapPointOf(truck_, *customer) : std::nullopt;
    }
    const int identity = station.getIdentity();
    if (const auto known = tapPoints_.find(identity); known != tapPoints_.end()) {
        const Station* reached = stationReachedAt(truck_, known->second);
        if (reached == &station)
            return known->second;
    }
    if (game_.seconds() < unreachedUntil_[identity])
        return std::nullopt;
    const std::optional<Vec2> point = tapPointOf(truck_, station);
    if (point)
        tapPoints_[identity] = *point;
    else
        unreachedUntil_[identity] = game_.seconds() + kBetweenSearches;
    return point;
}

void Bot::tap(Vec2 point) {
    director().touchBegan(point);
    director().touchEnded(point);
    tappedAt_ = game_.seconds();
    restsUntil_ = tappedAt_ + kBetweenTaps;
}

void Bot::tap(Station& station, Vec2 point) {
    const double delay = bot::isDirect(station) ? truck_.description().rules.directTapDelay : 0;
    tap(point);
    underWay_.push_back({&station, game_.seconds() + (delay > 0 ? delay + 1.0 / kFramesPerSecond : 0)});
}

} // namespace quillan
