/*
 * Shows a won prize over its parent and shrinks away again when closed. The constructor leaves the
 * layer hidden at scale 0; open fills in the prize and bounces it up, and close reverses that and
 * hides it at the end.
 */
#include "rewards/prize_show.h"

#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "rewards/look.h"

namespace quillan {
namespace {

constexpr const char* kPrizePictures[] = {"NewSPItemIMG_0_4.png", "NewSPItemIMG_1_4.png", "NewSPItemIMG_2_4.png"};
constexpr float kPictureScale = 1.7f;

Action bounceTo(float scale) {
    return act::ease(Ease::BounceOut, act::scaleTo(0.5f, scale));
}

Label* addAmountPlate(Node* layer) {
    MSSprite* plate = addSprite(layer, "NewSWCollectDescBack.png", {.at = {570, 280}, .scale = 1.35f});
    return createLabelTTF(plate, "", {.size = 60, .box = {150, plate->height() - 2}, .at = plate->centre()});
}

} // namespace

// The rays hang on the picture, so picture_ has to be initialised before rays_, as the member
// order in the header ensures.
PrizeShow::PrizeShow()
    : dimmer_(addSprite(this, "Complete_PopupBg.png", kScreenCentre)),
      picture_(addSprite(this, kPrizePictures[0], {568, 450})),
      rays_(addTurningRays(picture_, "SWCollectRays_New_0.png", 2)),
      collectButton_(addSprite(this, "NewSWCollectBTN.png", {568, 186})), amount_(addAmountPlate(this)) {
    addCaption(collectButton_, "Tap To Collect", 40, {35, 45}, {0, 5});
    setScale(0);
    hide();
}

void PrizeShow::open(Prize prize) {
    show();
    run(bounceTo(1));
    // The wheel hides this button during collecting, so it has to come back for the next prize.
    collectButton_->show();
    dimmer_->setOpacity(0);
    // The half second of delay lets the bounce finish before the sound and the darkening.
    dimmer_->run(act::sequence(
        {act::delay(0.5f), act::call([] { audio().playEffect("ui gift open spk.mp3"); }), act::fadeIn(1)}));

    const int kind = prizeKind(prize.currency);
    amount_->setText(format("%d", prize.amount));
    rays_->setTexture(format("SWCollectRays_New_%d.png", kind));
    picture_->setTexture(kPrizePictures[kind]);
    // The new texture may differ in size, which moves the picture's centre.
    rays_->setPosition(picture_->centre());
    picture_->stopActions();
    picture_->setScale(kPictureScale);
    picture_->run(act::loop({act::scaleTo(0.4f, 1.8f), act::scaleTo(0.4f, kPictureScale)}));
}

void PrizeShow::close() {
    // A fade-in still running would work against the fade-out.
    dimmer_->stopActions();
    dimmer_->run(act::fadeOut(0.2f));
    run(act::sequence({bounceTo(0), act::hide()}));
}

} // namespace quillan
