/*
 * Draws the patience gauge and animates its value. The percentage lives in the progress timer, and
 * draining and refilling run there, while the pulse runs on the bar itself, so either can stop
 * without the other.
 */
#include "play/patience_bar.h"

#include "engine/actions.h"
#include "engine/progress_timer.h"

namespace quillan {

PatienceBar::PatienceBar() : Sprite("CustomerThinkingProgressBackNew.png") {
    progressTimer_ = add<ProgressTimer>({.at = centre(), .depth = 1}, "CustomerThinkingProgressGreen.png",
                                        ProgressTimer::Fill::FromBottom);
    progressTimer_->setPercentage(100);
    redSmiley_ = add<Sprite>({.at = centre(), .depth = 10});
}

float PatienceBar::percentage() const {
    return progressTimer_->percentage();
}

void PatienceBar::set(float percentage) {
    hold();
    progressTimer_->setPercentage(percentage);
}

void PatienceBar::hold() {
    progressTimer_->stopActions();
}

// Falls at an even rate: from 125 over 10 seconds, the first 2 are spent above 100.
void PatienceBar::drain(float from, float seconds) {
    set(from);
    progressTimer_->run(act::progressFromTo(seconds, from, 0));
}

// Takes the given time however much is missing.
void PatienceBar::refill(float seconds) {
    hold();
    progressTimer_->run(act::progressTo(seconds, 100));
}

void PatienceBar::setFill(std::string_view picture) {
    progressTimer_->setTexture(picture);
}

void PatienceBar::setPulsing(bool pulsing) {
    // Clears the old loop and its scale first, so that repeated calls neither stack nor leave the
    // bar enlarged. One round lasts 0.8 seconds.
    stopActions();
    setScale(1);
    if (!pulsing)
        return;
    const Action beat = act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 1)});
    run(act::loop({act::repeat(2, beat), act::delay(0.2f)}));
}

void PatienceBar::setSmiley(std::string_view picture) {
    redSmiley_->setTexture(picture);
}

} // namespace quillan
