#pragma once

#include "hud/walk_through_hint.h"

namespace quillan {

/// Leads once through the first restaurant's first purchase: the tag, Upgrade, close, back.
class InteriorTutorial : public Node {
public:
    /// What the player is asked to tap.
    enum class Step { Price, Upgrade, Close, Back };

    /// The player is at the level at which it is taught, and has not seen it.
    static bool isDue();
    /// It is due, and hints may be shown.
    static bool isAwaited();

    /// The hint goes on `host`, above the menu bar's buttons.
    void start(Node& host, Vec2 priceAt, Vec2 backButtonAt);
    bool isUnderWay() const { return static_cast<bool>(hint_); }
    /// The player has done a step. If it is the one asked for, the next is shown.
    void HintChange(Step done);
    /// The player leaves the screen, at whichever step.
    void finish();

private:
    void onExit() override;
    void showStep();

    Handle<WalkThroughHint> hint_;
    Step step_ = Step::Price;
    Vec2 priceAt_;
    Vec2 backButtonAt_;
};

} // namespace quillan
