/*
 * Offers a double-speed chef for a video and puts the paused level back in motion whichever way
 * the player leaves. Two buttons share one place: the video button, and a countdown shown while
 * the cool-down runs. Each update refreshes the countdown if it is showing, then looks for the
 * video's reward, which leads to grant. Declining resumes the level without the faster chef.
 */
#include "hud/speed_booster.h"

#include "core/demo_class.h"
#include "core/popup_effects.h"
#include "core/rewarded_video.h"
#include "engine/format.h"
#include "play/food_truck_layer.h"
#include "records/language.h"
#include "records/video_cooldown.h"

namespace quillan {
namespace {

constexpr const char* kCoolDown = "Video";

constexpr Vec2 kCloseAt{815, 480};
constexpr Vec2 kNoThanksAt{689, 239};
constexpr Placement kVideoButtonPlace{.at = Vec2{470, 239}, .scale = 0.7f};
constexpr LabelStyle kMessage{
    .size = 40, .box = {365, 120}, .at = {254, 195}, .color = {28, 84, 132}, .lineSpacing = -8};

Label* addVideoCaption(Node* button, std::string_view text, float size, Vec2 at) {
    return createLabelTTF(button, text,
                          {.size = size, .box = {150, 100}, .at = at, .outline = {{207, 0, 0}, 1}, .lineSpacing = -8});
}

} // namespace

// It lets touches through: the level below is paused and takes none.
SpeedBooster::SpeedBooster() : Popup({.panel = "NewUIPopupBG4.png", .panelAt = {573, 339}, .swallows = false}) {
    addTitle("SPEED BOOSTER", 50, {230, 60}, {253, 322});
    createLabelTTF(panel(), "Boost Up Speed of Chef By 2X", kMessage);
    declineOnTap(addSprite(inner(), "NewUIPopupClose4.png", kCloseAt));

    videoButton_ = addSprite(inner(), "NewSPVideoBTN.png", kVideoButtonPlace);
    addVideoCaption(videoButton_, "Watch AD To Speed Up Chef", 40, {192, 59});
    onTap(videoButton_, [] { requestVideo(VideoPurpose::VideoFor2x); }, {.delay = 0, .squashes = false});

    MSSprite* noThanks = addSprite(inner(), "NewSpeedNoThanksBTN.png", kNoThanksAt);
    addCaption(noThanks, "No Thanks", 38, {15, 25}, {0, 3});
    declineOnTap(noThanks);

    // Has the same picture and place as the video button but no tap handler, so showVideoButton
    // must keep exactly one of the two visible.
    coolDownButton_ = addSprite(inner(), "NewSPVideoBTN.png", kVideoButtonPlace);
    coolDownLabel_ = addVideoCaption(coolDownButton_, "", 35, {192, 57});
    showVideoButton(getVideoTime(kCoolDown, 0) <= 0);
    scheduleUpdate();
}

void SpeedBooster::declineOnTap(Node* button) {
    const auto decline = [this] {
        // The level runs again at once, while the popup still takes 0.3 s to begin closing.
        resumeLevel();
        lockThen(0.3f, [this] { close(); });
    };
    onTap(button, decline, {.delay = 0});
}

void SpeedBooster::showVideoButton(bool available) {
    videoButton_->setVisible(available);
    coolDownButton_->setVisible(!available);
}

void SpeedBooster::update(float) {
    // The video button's visibility doubles as the cool-down state; no separate flag is kept.
    if (!videoButton_->isVisible())
        refreshCoolDown();
    if (takeVideoReward(VideoPurpose::VideoFor2x))
        grant();
}

void SpeedBooster::refreshCoolDown() {
    const int seconds = static_cast<int>(getVideoTime(kCoolDown, 0));
    // The cast drops fractions, so the video button returns during the last second. Otherwise 125
    // seconds, for example, read as 02:05.
    if (seconds < 1)
        showVideoButton(true);
    else
        coolDownLabel_->setText(
            format("%s %.2d:%.2d", MultiLanguage("Ad will be Available In").c_str(), seconds / 60, seconds % 60));
}

void SpeedBooster::grant() {
    // Stored as well as shown: refreshCoolDown reads this time on the next updates and would bring
    // the video button back if none were left.
    SetVideoTime(kCoolDown);
    showVideoButton(false);
    resumeLevel();
    if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
        restaurant->IncChefSpeed();
    lockThen(0.5f, [this] { PopupExit(inner(), dimmer(), this); });
}

void SpeedBooster::resumeLevel() {
    demoClass::Hide_Banner();
    if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
        restaurant->getTopPanel()->ResumeAllActivity();
}

} // namespace quillan
