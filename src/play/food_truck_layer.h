#pragma once

#include <string>
#include <string_view>

#include "catalogue/goals.h"
#include "engine/layer.h"
#include "play/hint_look.h"
#include "play/level_panel.h"
#include "records/boosters.h"

namespace quillan {

class MSSprite;

/// A restaurant, as the chef, the customers and the in-level screens see it.
class FoodTruckLayer : public Layer {
public:
    /// The restaurant that the node is in. Null when there is none: the caller then drops its call.
    static FoodTruckLayer* of(const Node& node) { return node.ancestor<FoodTruckLayer>(); }

    /// Holds the customer pool.
    virtual Node* getCustomerLayer() const = 0;
    virtual LevelPanel* getTopPanel() const = 0;

    // The course of a level

    /// The targets popup has closed: play starts.
    virtual void TargetCallback() = 0;
    /// The chef stands at the station, and the tap on it takes effect.
    virtual void ChefReachCallback(MSSprite* station) = 0;
    /// Takes one from the stock if the booster finds a customer to act on.
    virtual void useBooster(BoosterId booster) = 0;
    virtual void IncChefSpeed() = 0;
    /// A timed level's time is up.
    virtual void TimerOverCallback() = 0;
    /// The player took the second chance.
    virtual void ResumeTruckAfterFailed(Goal reason) = 0;
    /// Play goes on after a second chance, and after the booster gift if it brought one.
    virtual void resumeAfterBooster() = 0;
    /// The level ends as failed.
    virtual void AdvicePopupCallback() = 0;

    // What the hint overlay asks

    /// Where the station of a walk-through step is, in the design space.
    virtual Vec2 getHintPosition(int step) = 0;
    /// In English.
    virtual std::string getHintText(int step) = 0;
    virtual HintLook getHintLook(int /*step*/) { return {}; }
    /// A message has closed.
    virtual void removeWalkThrough() = 0;
    /// One of the first restaurant's single-message lessons was tapped away.
    virtual void PatienceHintOver() {}

    // The hints that an arriving customer sets off

    /// Shows the step that the walk-through is at, if there is one.
    virtual void showWalkThroughStep() = 0;
    /// Pauses play and explains a new type of customer, with the spotlight on `spot`. Any tap closes it.
    virtual void introduceCustomer(std::string_view text, Vec2 spot) = 0;
    /// Pauses play and points at the auto-serve booster's button. Any tap closes it.
    virtual void showAutoServeHint(std::string_view text) = 0;
};

} // namespace quillan
