/*
 * Shows cooking and then burning on one dial, repainted for each phase. Both start methods reset
 * the bar first, so either may interrupt the other. The green run ends itself; the red one stays
 * full until it is stopped or repainted.
 */
#include "restaurants/shared/cook_bar.h"

#include "core/sounds.h"
#include "engine/actions.h"

namespace quillan {

using namespace act;

CookBar::CookBar() : Sprite("CommonProgressGreen1.png") {
    setAnchor({0.2, 0.2});
    setScale(0);
    dial_ = add<ProgressTimer>({.at = Vec2{38, 28}, .depth = 1}, "CommonProgressGreen2.png",
                               ProgressTimer::Fill::Clockwise);
    frame_ = add<Sprite>({.at = centre(), .depth = 10}, "CommonProgressGreen3.png");
    flame_ = add<Sprite>({.at = centre() + Vec2{0, 10}, .depth = -1, .hidden = true}, "CommonProgressFire2.png");
}

void CookBar::paint(const char* back, const char* dial, const char* frame) {
    stopActions();
    setScale(0);
    setTexture(back);
    // Cancels an unfinished green run, whose last step would otherwise ring the bell and shrink
    // the newly painted bar.
    dial_->stopActions();
    dial_->setTexture(dial);
    dial_->setPercentage(0);
    frame_->setTexture(frame);
    flame_->stopActions();
    flame_->hide();
}

void CookBar::startItemProgress(float seconds) {
    paint("CommonProgressGreen1.png", "CommonProgressGreen2.png", "CommonProgressGreen3.png");
    run(ease(Ease::BackOut, scaleTo(0.2f, 1)));
    dial_->run(sequence({progressFromTo(seconds, 0, 100), call([this] {
                             Sound_ItemPrepared();
                             stopItemProgress(0.1f);
                         })}));
}

void CookBar::startBurning(float seconds) {
    paint("CommonProgressRed1.png", "CommonProgressRed2.png", "CommonProgressRed3.png");
    // The flame appears after 0.1 + 0.1 = 0.2 seconds, once the bar has grown.
    run(sequence({delay(0.1f), ease(Ease::BackOut, scaleTo(0.1f, 1)), call([this] { flame_->show(); })}));
    flame_->run(forever(animate(frames("CommonProgressFire%d.png", 1, 9), 0.1f)));
    dial_->run(progressFromTo(seconds, 0, 100));
}

void CookBar::stopItemProgress(float shrinkSeconds) {
    // Also cancels a flame that startBurning has still to show.
    stopActions();
    run(ease(Ease::BackIn, scaleTo(shrinkSeconds, 0)));
    dial_->stopActions();
    flame_->stopActions();
    flame_->hide();
}

float CookBar::shareLeft() const {
    // A dial running at 25 gives 0.75; one stopped at 25 gives 1, because it has no actions left.
    return isRunningDown() ? 1 - dial_->percentage() / 100 : 1;
}

} // namespace quillan
