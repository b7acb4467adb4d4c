#pragma once

#include <array>

#include "catalogue/goals.h"
#include "engine/node.h"
#include "records/progress.h"

namespace quillan {

class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;

/// The share of the star total that fills the third star at the running level.
float StarPercentageForUser();

/// The main goal on the top panel: its icon, its bar, and the three stars that follow the progress up and down.
class GoalMeter : public Node {
public:
    GoalMeter(Goal goal, int starTotal);

    void setTarget(int target);
    void setStarTotal(int starTotal) { starTotal_ = starTotal; }
    int progress() const { return progress_; }
    /// The progress stops at 0.
    void advance(int amount);
    void bumpAfter(float seconds);

    int filledStars() const;
    bool thirdStarReached() const { return thirdStarReached_; }
    const Sprite* icon() const { return goalIcon_; }

private:
    struct Star {
        Sprite* outline;
        Sprite* fill;
        ParticleSystem* burst;

        bool isFilled() const;
        void setFilled(bool filled) const;
    };

    Star addStar(Vec2 at);
    int thirdStarMark() const;
    void refresh();
    void bump();
    void update(float seconds) override;

    ProgressTimer* progressBar_;
    ParticleSystem* progressParticle_;
    std::array<Star, kMaxStars> stars_;
    Label* targetLabel_;
    Sprite* goalIcon_;
    ParticleSystem* goalAddParticle_;
    ParticleSystem* goalAddSpark_;
    int starTotal_;
    int target_ = 0;
    int progress_ = 0;
    bool thirdStarReached_ = false;
};

} // namespace quillan
