#include "support/bot/planner.h"

#include <algorithm>

#include "play/character.h"
#include "support/bot/routes.h"

namespace quillan::bot {
namespace {

/// The walk that she is on and the next. A longer queue would be decided too early.
constexpr int kMostWalksUnderWay = 2;

// A move's worth is counted in seconds of the chef's time.
constexpr float kSecondsPerPoint = 0.0012f;
constexpr float kStartWorth = 2;
constexpr float kTopWorth = 0.2f;
constexpr float kFreedCookerWorth = 0.3f;
constexpr float kPartOrderWorth = -0.5f;
constexpr float kWholeOrderWorth = 0.5f;
constexpr float kWalkingInWorth = -1;
constexpr float kChoreWorth = -3;
constexpr float kRestockWorth = -0.5f;

/// Below this patience a customer grows more pressing, by a second for so many points.
constexpr float kCalmPatience = 80;
constexpr float kPatiencePerSecond = 15;
constexpr float kInspectorsHead = 35;
/// Food is in danger from this long before it burns.
constexpr float kDangerSeconds = 6;

float patienceOf(const Guest& guest) {
    return guest.patience - (guest.customer->is(CustomerType::Inspector) ? kInspectorsHead : 0);
}

/// The lowest is cooked for first. Short orders go ahead, which frees their places.
float turnOf(const Guest& guest) {
    return patienceOf(guest) + 5.0f * guest.order.size() + (guest.customer->isEntering() ? 30 : 0);
}

float worthOfPleasing(const Guest& guest) {
    return guest.customer->isEntering() ? kWalkingInWorth
                                        : std::max(kCalmPatience - patienceOf(guest), 0.0f) / kPatiencePerSecond;
}

class Plan {
public:
    Plan(const Outlook& outlook, bool mayThrowAway)
        : outlook_(outlook), mayThrowAway_(mayThrowAway), guests_(outlook.guests()) {
        std::ranges::stable_sort(guests_, {}, turnOf);
        // Finished dishes are shared out first, so that none is made into something else.
        for (Guest& guest : guests_)
            serveFromHand(guest);
        for (const Guest& guest : guests_)
            cookFor(guest);
        for (Station* station : outlook.stations()) {
            clearAway(*station);
            restock(*station);
        }
        emptyHand();
    }

    std::vector<Station*> taps() {
        std::ranges::stable_sort(choices_, std::greater{}, &Choice::worth);
        std::vector<Station*> stations;
        for (const Choice& choice : choices_)
            stations.push_back(choice.station);
        return stations;
    }

private:
    struct Choice {
        Station* station;
        float worth;
    };

    /// Leaves on the guest's order what is still to be made.
    void serveFromHand(Guest& guest) {
        const auto isHeld = [this](int dish) {
            const std::optional<Route> held = heldRoute(outlook_, dish, claims_);
            if (held)
                claims_ = held->claims;
            return held.has_value();
        };
        Order missing;
        std::ranges::remove_copy_if(guest.order, std::back_inserter(missing), isHeld);
        if (missing.size() < guest.order.size() && guest.customer->isEnableTouch())
            consider({Move::Serve, guest.place},
                     worthOfPleasing(guest) * 1.5f + (missing.empty() ? kWholeOrderWorth : kPartOrderWorth));
        guest.order = missing;
    }

    void cookFor(const Guest& guest) {
        for (int dish : guest.order) {
            const std::optional<Route> route = routeTo(outlook_, dish, claims_);
            if (!route)
                continue;
            claims_ = route->claims;
            for (const Move& move : route->moves) {
                // The last free hand is for those who can be served.
                const bool early =
                    guest.customer->isEntering() && move.kind == Move::Take && move.burnsIn > kDangerSeconds;
                if (!early || outlook_.roomInHand() > 1)
                    consider(move, worthOfPleasing(guest));
            }
        }
    }

    /// Burnt food, and food that nobody has ordered and that is about to burn.
    void clearAway(Station& slot) {
        const Stock& stock = outlook_.at(slot);
        if (stock.state == Stock::Burnt && mayThrowAway_)
            consider({Move::Take, &slot}, 0);
        if (stock.state != Stock::Ready || stock.burnsIn > kDangerSeconds || claims_.has(slot) ||
            slot.duty().role != Role::Slot)
            return;
        if (slot.duty().pairs.empty())
            return consider({.kind = Move::Take, .station = &slot, .burnsIn = stock.burnsIn}, 0);
        if (const std::optional<Route> route = routeTo(outlook_, slot.duty().pairs.front().topped, claims_)) {
            claims_ = route->claims;
            for (const Move& move : route->moves)
                if (move.kind != Move::Start)
                    consider(move, 0);
        }
    }

    /// Refills slots that are known to keep their food, and that no other dish needs.
    void restock(Station& source) {
        const Duty& duty = source.duty();
        if (duty.role != Role::Source || !duty.dish || !duty.pairs.empty() || outlook_.at(source).state != Stock::Empty)
            return;
        const auto competes = [&](const Station* other) {
            return other != &source && other->duty().feeds == duty.feeds;
        };
        if (duty.feeds.empty() || std::ranges::any_of(outlook_.stations(), competes))
            return;
        if (const Cooking& last = duty.feeds.front()->cooking(); last.dish == 0 || last.burnSeconds > 0)
            return;
        // A source that stays at hand while it works is still on its way round the slots.
        const auto underWay = [&](const Station* slot) {
            return slot->getIsBusy() && slot->cooking().source == &source;
        };
        if (std::ranges::any_of(duty.feeds, underWay))
            return;
        for (const Station* slot : duty.feeds)
            if (slot->isOpen() && outlook_.at(*slot).state == Stock::Empty && !claims_.has(*slot))
                return consider({Move::Start, &source, slot}, kRestockWorth - kStartWorth);
    }

    /// Leftovers go onto a storage plate; into the dustbin only what is burnt or holds up the work.
    void emptyHand() {
        const bool heldUp = handTooFull_ && choices_.empty() && outlook_.walksUnderWay() == 0;
        const int stored = outlook_.nextToStore();
        for (Station* plate : outlook_.stations())
            if (plate->duty().role == Role::StoragePlate && outlook_.at(*plate).state == Stock::Empty && stored >= 0 &&
                (!claims_.hand[stored] || (heldUp && foodInDanger_)))
                return consider({Move::Discard, plate}, handTooFull_ ? 0 : kChoreWorth);

        const int thrown = outlook_.nextToThrowAway();
        if (thrown < 0 || claims_.hand[thrown] || !mayThrowAway_)
            return;
        const int leftovers = static_cast<int>(outlook_.hand().size() - claims_.hand.count());
        if (outlook_.hand()[thrown].burnt || heldUp || 2 * leftovers > outlook_.handCapacity())
            for (Station* dustbin : outlook_.stations())
                if (dustbin->duty().role == Role::Dustbin)
                    consider({Move::Discard, dustbin}, 0);
    }

    void consider(const Move& move, float worth) {
        if (move.kind == Move::Take && outlook_.roomInHand() <= 0) {
            handTooFull_ = true;
            foodInDanger_ = foodInDanger_ || move.burnsIn < kDangerSeconds;
        } else if (isPossible(move)) {
            choices_.push_back({move.station, worth + worthOf(move)});
        }
    }

    bool isPossible(const Move& move) const {
        const Station& station = *move.station;
        if (outlook_.at(station).touched)
            return false;
        if (!isDirect(station))
            return outlook_.walksUnderWay() < kMostWalksUnderWay;
        // It overtakes the chef, so it must not count on what she has yet to do.
        return move.onto ? !outlook_.at(*move.onto).touched : outlook_.walksUnderWay() == 0;
    }

    float worthOf(const Move& move) const {
        if (isDirect(*move.station))
            return 2 * kStartWorth;
        const float walk = (ChefPOS[move.station->getIdentity()] - outlook_.chefAt()).length() * kSecondsPerPoint;
        const float rescue =
            move.burnsIn < kNever ? kFreedCookerWorth + std::max(kDangerSeconds - move.burnsIn, 0.0f) : 0;
        return (move.kind == Move::Start ? kStartWorth : move.kind == Move::Top ? kTopWorth : 0) + rescue - walk;
    }

    const Outlook& outlook_;
    bool mayThrowAway_;
    std::vector<Guest> guests_;
    Claims claims_;
    std::vector<Choice> choices_;
    bool handTooFull_ = false;
    bool foodInDanger_ = false;
};

} // namespace

std::vector<Station*> planTaps(const Outlook& outlook, bool mayThrowAway) {
    return Plan(outlook, mayThrowAway).taps();
}

} // namespace quillan::bot
