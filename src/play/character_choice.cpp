/*
 * Chooses which character comes to the counter next. getNextCharacterGL first draws a plain
 * character who is not in play, and puts a special one in his place when enough choices have
 * passed and no special customer is there. For that, newCustomerEntryGL draws a group of types by
 * the counter's patience and the level, and then a type of that group that is still under its cap.
 * ViewCondition, SpecialCharDelay and SpecialCharCount carry over from one choice to the next, so
 * a level starts afresh only after resetCharacterChoice.
 */
#include "play/character_choice.h"

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "play/character.h"
#include "play/customer_pool.h"
#include "records/running.h"

namespace quillan {
namespace {

using enum CustomerType;
using Customers = std::vector<Character*>;
using Types = std::vector<CustomerType>;

constexpr int kChoicesBetweenSpecials = 5;

// The patience of everybody at the counter, in percent.
constexpr float kRelaxedFrom = 70;
constexpr float kTenseUpTo = 50;
constexpr float kDesperateUpTo = 20;

/// Special types by what they mean for the player.
enum class Group { Positive, Mixed, Negative };

Types unlocked(Types types) {
    std::erase_if(types, [](CustomerType type) { return !isCustomerTypeUnlocked(type); });
    return types;
}

Types unlockedSpecialTypes() {
    return unlocked({Blue, White, Funny, Musician, Singer, SlowMeter, VIP, Red, Inspector, QuestionMark, Sleep});
}

Types unlockedMembers(Group group) {
    if (group == Group::Positive)
        return unlocked({Blue, Musician, Funny, Singer, SlowMeter, VIP});
    return unlocked(group == Group::Mixed ? Types{Sleep, QuestionMark, VIP} : Types{Red, Inspector});
}

int getTotalUnlockedSpecialChar() {
    return static_cast<int>(unlockedSpecialTypes().size());
}

bool isUnlockedCharAvail(CustomerType type) {
    return isCustomerTypeUnlocked(type) && SpecialCharCount[customerTypeIndex(type)] < getSpecialCharCount();
}

bool oneIn(int chances) {
    return randomBelow(chances) == 0;
}

// The list must not be empty, as there would be nothing to return, so callers check first.
template <class T>
T drawFrom(const std::vector<T>& candidates) {
    return candidates[randomBelow(static_cast<int>(candidates.size()))];
}

/// `rare` with a chance of one in `odds`, otherwise `usual`.
struct GroupOdds {
    Group usual;
    Group rare;
    int odds;
};

/// By the counter's condition, and then for early, middle and late levels.
constexpr GroupOdds kGroupOdds[3][3] = {
    {{Group::Positive, Group::Mixed, 3}, {Group::Mixed, Group::Negative, 3}, {Group::Negative, Group::Mixed, 2}},
    {{Group::Mixed, Group::Positive, 3}, {Group::Positive, Group::Negative, 3}, {Group::Negative, Group::Positive, 2}},
    {{Group::Positive, Group::Positive, 1}, {Group::Negative, Group::Positive, 3}, {Group::Mixed, Group::Negative, 3}},
};
constexpr int kFirstMiddleLevel = 15;
constexpr int kFirstLateLevel = 30;
constexpr int kLuckyOdds = 10;

Group drawGroup() {
    // A late level passes over the table in 19 of 100 draws: 10 by the first chance, and a tenth
    // of the other 90 by the second.
    const bool late = WhichLevel >= kFirstLateLevel;
    // Luck overrules the table, and late levels get a second helping of it.
    if (oneIn(kLuckyOdds) || (late && oneIn(kLuckyOdds)))
        return Group::Positive;
    // The codes start at 30001, so taking off the first one gives rows 0 to 2. A tense counter at
    // level 20 reads row 1, column 1: Positive, or Negative one time in three.
    const int condition = static_cast<int>(ViewCondition) - static_cast<int>(ViewConditionCode::Relaxed);
    const GroupOdds& odds = kGroupOdds[condition][late ? 2 : WhichLevel >= kFirstMiddleLevel ? 1 : 0];
    return oneIn(odds.odds) ? odds.rare : odds.usual;
}

// Characters in play are left out, because the pool has one customer for each. With all of them in
// play the answer is kNoCharacter.
int drawPlainCharacter(const Customers& inPlay) {
    std::vector<int> free;
    for (int index = 0; index < kPlainCharacterCount; ++index)
        if (std::ranges::count(inPlay, index, &Character::getCharacterIndex) == 0)
            free.push_back(index);
    return free.empty() ? kNoCharacter : drawFrom(free);
}

void readViewCondition(const Customers& inPlay) {
    // An empty counter keeps these starting values and so counts as relaxed. Customers at 60 and
    // 30 percent fit no case, which leaves the condition as it was. Desperate has to be tested
    // before Tense, since whatever is up to 20 is also up to 50.
    float least = 100, most = 0;
    for (const Character* customer : inPlay) {
        least = std::min(least, customer->getCustomerProgress());
        most = std::max(most, customer->getCustomerProgress());
    }
    if (least >= kRelaxedFrom)
        ViewCondition = ViewConditionCode::Relaxed;
    else if (most <= kDesperateUpTo)
        ViewCondition = ViewConditionCode::Desperate;
    else if (most <= kTenseUpTo)
        ViewCondition = ViewConditionCode::Tense;
}

// True when a special customer is already in play, not when one could be sent.
bool isSpecialCharAvail(const Customers& inPlay) {
    return std::ranges::any_of(
        inPlay, [](const Character* customer) { return customer->getCharacterIndex() >= kFirstSpecialCharacter; });
}

} // namespace

void resetCharacterChoice() {
    ViewCondition = ViewConditionCode::Relaxed;
    SpecialCharDelay = 0;
    SpecialCharCount = {};
}

int getSpecialCharCount() {
    // Whole-number division: 20 customers and 6 unlocked types allow 3 of each, while 5 customers
    // and 6 types allow none. The second lower bound keeps the divisor from being zero.
    return std::max(1, LevelTotalCustomer) / std::max(1, getTotalUnlockedSpecialChar());
}

int getNextCharacterGL(const Node& customerLayer) {
    const Customers inPlay = activeCustomers(customerLayer);
    const int plain = drawPlainCharacter(inPlay);
    // The count rises on each call. From 0, five choices see 0 to 4 and stay plain, and the sixth
    // sees 5. While a special customer is in play it goes on rising, so the special choice stays
    // due.
    const bool specialIsDue = SpecialCharDelay++ >= kChoicesBetweenSpecials;
    if (specialIsDue && isSpecialCharAvail(inPlay))
        return plain;
    readViewCondition(inPlay);
    const int special = specialIsDue ? newCustomerEntryGL() : kNoCharacter;
    return special != kNoCharacter ? special : plain;
}

int newCustomerEntryGL() {
    if (std::ranges::none_of(unlockedSpecialTypes(), isUnlockedCharAvail))
        return kNoCharacter;
    const bool hasMixed = !unlockedMembers(Group::Mixed).empty();
    if (ViewCondition == ViewConditionCode::Tense && !hasMixed)
        ViewCondition = ViewConditionCode::Relaxed;

    const Group group = drawGroup();
    // A relaxed or desperate counter can draw Mixed too, so the missing group needs a replacement
    // here as well.
    Types candidates = unlockedMembers(group == Group::Mixed && !hasMixed ? Group::Positive : group);
    std::erase_if(candidates, [](CustomerType type) { return !isUnlockedCharAvail(type); });
    if (!candidates.empty()) {
        const CustomerType type = drawFrom(candidates);
        ++SpecialCharCount[customerTypeIndex(type)];
        SpecialCharDelay = 0;
        return getCustomerIndex(type);
    }
    // A stand-in is not counted, so the next choice tries again.
    const Types standIns = unlockedMembers(Group::Positive);
    return standIns.empty() ? kNoCharacter : getCustomerIndex(drawFrom(standIns));
}

} // namespace quillan
