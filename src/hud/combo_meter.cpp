/*
 * Runs a combo: each serve raises a count that fills a bar, while a clock empties over the
 * five-second window. The drain ends by setting the count to 0, so the next serve opens a new
 * window. The count and both timers are kept together by addServe, startDrain and setCount.
 */
#include "hud/combo_meter.h"

#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/progress_timer.h"
#include "play/tutorial_state.h"

namespace quillan {
namespace {

constexpr float kWindowSeconds = 5;
constexpr int kLongestCombo = 11;
constexpr float kPercentPerServe = 20;

constexpr Vec2 kBackAt{499, 598};
constexpr Vec2 kBarAt{512, 598};
constexpr Vec2 kClockAt{449, 598};

} // namespace

ComboMeter::ComboMeter() {
    addSprite(this, "NewPATopComboBack.png", kBackAt);
    comboBar_ = add<ProgressTimer>({.at = kBarAt}, "NewPATopComboFill.png", ProgressTimer::Fill::FromLeft);
    addSprite(this, "NewPATopComboTop.png", kBarAt);
    Sprite* clock = addSprite(this, "NewPATopComboTimeBG.png", kClockAt);
    comboTimeBar_ =
        clock->add<ProgressTimer>({.at = clock->centre()}, "NewPATopComboTimeFill.png", ProgressTimer::Fill::Clockwise);
}

int ComboMeter::addServe() {
    // The twelfth serve in one window finds the count at 11, so it starts a new combo with a full
    // clock and returns 1.
    if (comboCount_ == 0 || comboCount_ >= kLongestCombo) {
        comboCount_ = 0;
        comboSecondsLeft_ = kWindowSeconds;
        comboTimeBar_->stopActions();
        comboTimeBar_->setPercentage(100);
        startDrain();
    }
    setCount(comboCount_ + 1);
    return comboCount_;
}

void ComboMeter::startDrain() {
    if (isComboHint)
        return;
    comboTimeBar_->stopActions();
    comboTimeBar_->run(act::sequence({act::progressTo(comboSecondsLeft_, 0), act::call([this] { setCount(0); })}));
}

void ComboMeter::setCount(int count) {
    comboCount_ = count;
    // Three serves give 60 percent; the fifth reaches 100.
    comboBar_->setPercentage(static_cast<float>(count) * kPercentPerServe);
}

} // namespace quillan
