/*
 * Keeps the cool-down that the video buttons share and the captions that show it. Each caption
 * polls the clock for itself, so after startVideoCooldown the buttons need no notice. The offer
 * and the countdown both rest on secondsToWait, so they agree on when the wait is over.
 */
#include "rewards/video_offer.h"

#include "core/ms_sprite.h"
#include "engine/format.h"
#include "records/language.h"
#include "records/video_cooldown.h"
#include "rewards/look.h"

namespace quillan {
namespace {

constexpr const char* kCooldownKey = "Video";
constexpr float kCooldownSeconds = 0;

constexpr LabelStyle kButtonCaption{.size = 50, .box = {176, 76}, .outline = kVideoCaptionOutline, .lineSpacing = -4};

int secondsToWait() {
    // Fractions are dropped, so 0.9 seconds left count as 0 and the video is already on offer.
    return static_cast<int>(getVideoTime(kCooldownKey, kCooldownSeconds));
}

std::string waitText(WaitText wait) {
    const int left = secondsToWait();
    // 75 seconds read 01:15.
    if (wait == WaitText::ClockOnly)
        return format("%.2d:%.2d", left / 60, left % 60);
    return format(wait == WaitText::TwoLines ? "%s\n%.2d:%.2d" : "%s %.2d:%.2d",
                  MultiLanguage("Ad Will Be Available In").c_str(), left / 60, left % 60);
}

} // namespace

bool isVideoOnOffer() {
    return secondsToWait() < 1;
}

void startVideoCooldown() {
    SetVideoTime(kCooldownKey);
}

void addVideoCaption(Node* button, std::string_view key, const LabelStyle& style, WaitText wait) {
    Label* caption = createLabelTTF(button, key, style);
    // The label's own text is copied when the callback is made, because the countdown later
    // overwrites it.
    caption->schedule("cool-down", 0, [caption, wait, offer = caption->text()] {
        caption->setText(isVideoOnOffer() ? offer : waitText(wait));
    });
}

MSSprite* addVideoButton(Node* parent, std::string_view key, Vec2 at, float scale, Vec2 captionOffset) {
    MSSprite* button = addSprite(parent, "NewSPVideoBTN.png", {.at = at, .scale = scale});
    LabelStyle caption = kButtonCaption;
    caption.at = button->centre() + captionOffset;
    addVideoCaption(button, key, caption);
    return button;
}

} // namespace quillan
