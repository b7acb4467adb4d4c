#pragma once

#include "hud/walk_through_hint.h"
#include "restaurants/shared/station.h"

namespace quillan {

/// A level's two hint overlays: the one that leads from station to station, and the one that holds a single message.
class Guide {
public:
    Guide(Node& restaurant, const Description& description) : restaurant_(restaurant), description_(description) {}

    // Steps

    /// Empty for a dish without a walk-through.
    std::vector<int> getHintActivitySteps(int dish) const;
    /// Null for a step without a row.
    const HintRow* hintRow(int step) const;

    /// Adds the overlay, hidden. Steps that `bind` are the only ones that may be taken.
    void beginSteps(std::vector<int> steps, bool bind);
    void endSteps();
    /// Null while there are none.
    WalkThroughHint* steps() const { return steps_.get(); }
    bool isAt(int step) const { return steps_ && steps_->getCurrentHint() == step; }

    /// Whether the step is forbidden at the moment.
    bool checkHintStep(int step) const;
    /// An allowed tap uncovers the kitchen, so that the chef's work can be watched.
    void onTapped(const Station& station);
    bool admitsChefTo(const Station& station) const;
    /// The station has had its effect, or has not: the next step follows, or the same one shows again.
    void onActed(const Station& station, bool hadEffect);
    void onFoodCooked(const Station& slot);

    // Messages

    /// Adds a hidden overlay in place of the last.
    WalkThroughHint& newMessage();
    WalkThroughHint* message() const { return message_.get(); }
    void removeMessage();

private:
    float delayAfter(const Station& station) const;

    Node& restaurant_;
    const Description& description_;
    Handle<WalkThroughHint> steps_;
    Handle<WalkThroughHint> message_;
    bool binds_ = false;
};

} // namespace quillan
