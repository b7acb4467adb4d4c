/*
 * Tracks progress towards a level's goal with a bar, a label and three stars. Setting the target
 * or advancing redraws the label and bar at once, whereas the stars are compared with the progress
 * in update(). The bar and the third star share one mark, taken from the star total and the
 * running level, so a full bar means a third star.
 */
#include "hud/goal_meter.h"

#include <algorithm>

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/particles.h"
#include "engine/progress_timer.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr Vec2 kBarAt{514, 622};
constexpr Vec2 kIconAt{415, 618};
constexpr float kIconScale = 0.8f;
constexpr std::array<Vec2, kMaxStars> kStarsAt{{{585, 603}, {601, 612}, {604, 630}}};
constexpr LabelStyle kTargetLabel{
    .size = 30, .box = {80, 30}, .at = {651, 617}, .outline = {{0, 0, 128}, 1}, .depth = 10};

ParticleSystem* addIdleParticles(Node* parent, std::string_view name, Vec2 at, int depth) {
    return parent->add<ParticleSystem>({.at = at, .depth = depth}, name, ParticleSystem::Start::Stopped);
}

} // namespace

float StarPercentageForUser() {
    // Level 50 gives 0.95 + 0.03, so 98 percent of the star total.
    return static_cast<float>(0.95 + 0.0006 * WhichLevel);
}

GoalMeter::GoalMeter(Goal goal, int starTotal) : starTotal_(starTotal) {
    addSprite(this, "NewComProgressBack.png", kBarAt, 1);
    progressBar_ =
        add<ProgressTimer>({.at = kBarAt, .depth = 1}, "NewComProgressFill.png", ProgressTimer::Fill::FromLeft);
    progressParticle_ = addIdleParticles(progressBar_, "TopProgressParticle.plist", {}, 1);
    for (int star = 0; star < kMaxStars; ++star)
        stars_[star] = addStar(kStarsAt[star]);
    targetLabel_ = createLabelTTF(this, "0/0", kTargetLabel);

    goalIcon_ = addSprite(this, getGoalIconImageName(goal), {.at = kIconAt, .depth = 10, .scale = kIconScale});
    goalAddParticle_ = addIdleParticles(goalIcon_, "TopPanelStarAddParticle.plist", goalIcon_->centre(), 1);
    goalAddSpark_ = addIdleParticles(goalIcon_, "TopPanelStarAddSpark.plist", goalIcon_->centre(), 1);
    scheduleUpdate();
}

GoalMeter::Star GoalMeter::addStar(Vec2 at) {
    Sprite* outline = addSprite(this, "NewPATPProgressStar1.png", at, 3);
    // Scale 0 is the unfilled state that isFilled() reads, so a star starts empty.
    Sprite* fill = addSprite(outline, "NewPATPProgressStar2.png", {.at = outline->centre(), .depth = 3, .scale = 0});
    return {outline, fill, addIdleParticles(fill, "SuccessStarParticle.plist", fill->centre(), 10)};
}

void GoalMeter::setTarget(int target) {
    target_ = target;
    refresh();
}

void GoalMeter::advance(int amount) {
    // Progress 3 with an amount of -5 becomes 0, not -2. Since it never falls below 0, refresh()
    // can rely on that.
    progress_ = std::max(0, progress_ + amount);
    refresh();
}

int GoalMeter::thirdStarMark() const {
    // Rounds down: a star total of 205 at level 50 gives 200.9, hence a mark of 200.
    return static_cast<int>(std::floor(StarPercentageForUser() * static_cast<float>(starTotal_)));
}

void GoalMeter::refresh() {
    targetLabel_->setText(format("%d/%d", progress_, target_));

    const int mark = thirdStarMark();
    // Progress is at least 0, so being below the mark means the mark is positive and the division
    // is never by zero. Progress 50 with a mark of 200 gives 0.25, a quarter of the bar.
    const float share = progress_ < mark ? static_cast<float>(progress_) / static_cast<float>(mark) : 1;
    progressBar_->stopActions();
    progressBar_->run(act::progressTo(0.2f, share * 100));
    // The particles jump to the bar's new end at once, while the fill takes 0.2 seconds to get
    // there.
    progressParticle_->setPosition({share * progressBar_->width(), progressBar_->height() / 2});
    progressParticle_->restart();
}

void GoalMeter::bumpAfter(float seconds) {
    after(seconds, [this] { bump(); });
}

void GoalMeter::bump() {
    goalIcon_->stopActions();
    // Stopping a hop halfway can leave the icon off its place, so it is put back before the next
    // one starts.
    goalIcon_->setPosition(kIconAt);
    goalIcon_->run(act::sequence({act::scaleTo(0.2f, 0.9f), act::scaleTo(0.3f, kIconScale)}));
    goalIcon_->run(act::hop(0.3f, 5));
    goalAddParticle_->restart();
    goalAddSpark_->restart();
}

int GoalMeter::filledStars() const {
    return static_cast<int>(std::count_if(stars_.begin(), stars_.end(), std::mem_fn(&Star::isFilled)));
}

void GoalMeter::update(float) {
    const int third = thirdStarMark();
    stars_[0].setFilled(progress_ >= target_);
    // Dividing by 2.0 keeps the half: a target of 101 and a third mark of 200 give 150.5, so the
    // second star needs 151.
    stars_[1].setFilled(progress_ >= (third + target_) / 2.0);
    stars_[2].setFilled(progress_ >= third);
    // Stays true once set, even if the progress falls and the star empties again.
    thirdStarReached_ = thirdStarReached_ || stars_[2].isFilled();
}

bool GoalMeter::Star::isFilled() const {
    return fill->scaleX() > 0;
}

void GoalMeter::Star::setFilled(bool filled) const {
    // update() calls this repeatedly, so without this return the burst would restart and another
    // endless rotation would be added each time.
    if (filled == isFilled())
        return;
    fill->setScale(filled ? 1 : 0);
    if (filled) {
        burst->restart();
        outline->run(act::forever(act::rotateBy(1, 20)));
    } else {
        outline->stopActions();
        outline->setRotation(0);
    }
}

} // namespace quillan
