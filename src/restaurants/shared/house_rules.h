#pragma once

#include <optional>

namespace quillan {

/// Whom the end of a level waits for, of those who have turned to go.
enum class Leavers { NotAwaited, AwaitedUnlessLost, Awaited };

/// The stations at which a walk-through holds the chef back until their step. The customer always waits for his.
enum class StepGate { EveryStation, Toppings, NoStation };

/// The small ways in which one restaurant's level runs differently from another's.
struct HouseRules {
    // Taps. Customers and the dustbin answer only above their line.
    float customerLine = 370;
    float dustbinLine = 165;
    bool dustbinYieldsToCustomers = false;
    /// A customer is tapped at his order bubble and its patience bar only, not at his body, and it is the bar that
    /// gives way under the finger.
    bool customerAnswersAtOrder = false;
    /// A customer dims while the finger is down on his body, above this line.
    std::optional<float> dimsPressedCustomerAbove;
    /// From the tap on a direct station to its effect.
    float directTapDelay = 0;

    // The chef
    /// "No Space" comes with her wrong-item animation.
    bool noSpaceIsWrong = true;
    /// She shrugs off a station that is not ready, where she would usually protest.
    bool ignoresUnreadyStation = false;
    /// A topping is heard even when she holds nothing that takes it.
    bool toppingAlwaysSounds = false;

    // Walk-throughs
    /// From a source's tap to the next step.
    float hintDelay = 1.1f;
    /// Cooked food moves the walk-through on when its slot is the step after next.
    bool barAdvancesHint = false;
    /// A slot that passes for another's step when tapped does nothing when the chef gets there.
    bool arrivalNeedsOwnStep = false;
    /// Only the spotlight takes taps. Elsewhere a tap on nothing ends a walk-through after its first second.
    bool walkThroughIsCompulsory = false;
    /// A message points out the first storage plate at the level that unlocks it.
    bool announcesStorage = false;
    /// The walk-through stays on show while the chef walks to any station, and makes way only for the customer.
    bool stationsKeepHint = false;
    /// Where she works only at the walk-through's step. Elsewhere she works whatever the step, which only the step's
    /// own station moves on.
    StepGate stepGate = StepGate::EveryStation;
    /// At a station that is not the walk-through's step the chef does nothing at all, ready or not: not even protest.
    bool stepComesFirst = false;
    /// The dustbin and the storage plates refuse the taps of a walk-through, where elsewhere they are not there.
    bool binAndPlatesRefuseHintTaps = false;

    // Customers
    /// For a customer who is still in a mood to tip.
    int minimumTip = 0;
    /// The next customer is called, and a walk-through ends, at the last dish and not when the customer turns to go.
    bool movesOnAtLastDish = false;
    /// How long a sleeper who has been woken keeps his place.
    float sleeperLingers = 0;
    /// A customer whose loss fails the level is pointed out.
    bool mournsLostCustomer = false;
    /// For a dish that the booster serves, whatever the customer's mood.
    int minimumAutoServeTip = 0;

    // The dustbin
    /// Before it a throw costs nothing.
    int penaltyFromLevel = 1;
    /// How far above the dustbin the "-5" starts, and the spotlight of its rule stands.
    float penaltyLift = 60;
    float dustbinHintLift = 60;

    // The course of a level
    bool mutesEffectsAtSetUp = false;
    /// In this many opening levels nothing burns and nobody is lost.
    int carefreeLevels = 0;
    /// The dishes of the customers whom the booster and the decoration bring count towards the stars.
    bool countsExtraDishes = false;
    /// Too few customers fail the level.
    bool judgesCustomerGoal = false;
    float levelDoneInterval = 0.5f;
    Leavers leavers = Leavers::NotAwaited;
    float burntBarShrink = 0.2f;
    bool stopsBarsOnWin = false;
    bool stopsBarsOnTimeOver = false;

    // Practice
    /// Of the usual interval between customers.
    float practiceEntryShare = 1;
    /// The run ends when the last customer has walked out, not the first after all have come.
    bool practiceWaitsForAll = true;

    // The second chance
    int minimumExtraCustomers = 0;
    /// Orders beyond the extra customers' own whose cooking time is granted too.
    int spareOrdersTimed = 0;
    /// While burning is off, food that has begun to burn is good again.
    bool unburnOnSecondChance = false;
    /// Taps are heard from the moment the offer is taken, also while the gift of no burning flies in.
    bool hearsTapsDuringGift = false;
};

/// A set of rules with a few changed: `amend(kFirstGeneration, [](HouseRules& rules) { rules.dustbinLine = 111; })`.
constexpr HouseRules amend(HouseRules rules, void (*change)(HouseRules&)) {
    change(rules);
    return rules;
}

// The restaurants opened in four waves, and those of a wave share most of their rules.

/// New York to Seoul.
inline constexpr HouseRules kFirstGeneration{
    .customerLine = 350,
    .dustbinLine = 122,
    .hintDelay = 0,
    .barAdvancesHint = true,
    .minimumTip = 1,
    .penaltyLift = 20,
    .leavers = Leavers::Awaited,
    .burntBarShrink = 0.01f,
    .stopsBarsOnWin = true,
};

/// Singapore to Sheffield.
inline constexpr HouseRules kSecondGeneration{
    .barAdvancesHint = true, .leavers = Leavers::Awaited, .stopsBarsOnWin = true};

/// Mexico to Finland.
inline constexpr HouseRules kThirdGeneration{.noSpaceIsWrong = false};

/// Cambodia to Mauritius.
inline constexpr HouseRules kFourthGeneration{
    .directTapDelay = 0.3f,
    .noSpaceIsWrong = false,
    .hintDelay = 0,
    .arrivalNeedsOwnStep = true,
    .announcesStorage = true,
    .sleeperLingers = 1.3f,
    .unburnOnSecondChance = true,
    .hearsTapsDuringGift = true,
};

} // namespace quillan
