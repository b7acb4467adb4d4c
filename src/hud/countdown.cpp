/*
 * Counts towards a limit and shows what is left in a small slot with the goal's icon. Changing the
 * limit or the count rewrites the label straight away, while the alarm only touches the looks and
 * leaves both numbers alone.
 */
#include "hud/countdown.h"

#include <algorithm>

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/format.h"

namespace quillan {
namespace {

constexpr Vec2 kSlotAt{800, 609};
constexpr LabelStyle kLabel{.size = 35, .box = {55, 55}, .at = {735, 617}, .outline = {{0, 0, 128}, 1}};

} // namespace

Countdown::Countdown(Goal goal) {
    Sprite* back = addSprite(this, "NewComTargetBG.png", kSlotAt, 10);
    icon_ = addSprite(back, getGoalIconImageName(goal), back->centre(), 20);
    label_ = createLabelTTF(this, "00", kLabel);
}

void Countdown::setLimit(int limit) {
    limit_ = limit;
    refresh();
}

void Countdown::advance(int amount) {
    count_ += amount;
    refresh();
}

void Countdown::refresh() {
    // With a limit of 20 and a count of 23, remaining() gives -3 and the label shows 0.
    label_->setText(format("%d", std::max(0, remaining())));
}

void Countdown::alarm() {
    label_->setTextColor(kRed);
    label_->run(act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1)}));
    icon_->run(
        act::sequence({act::together({act::rotateTo(0.2f, 5), act::scaleTo(0.2f, 1.1f)}),
                       act::together({act::rotateTo(0.2f, -5), act::scaleTo(0.2f, 1)}), act::rotateTo(0.1f, 0)}));
    // The hop runs alongside the rotation above and ends with its second swing, after 0.4 seconds.
    icon_->run(act::hop(0.4f, 5));
}

} // namespace quillan
