/*
 * Runs a one-time, two-step lesson for popups with a Claim button. While the stored flag is unset,
 * the constructor schedules the derived class's `beginLesson`, which may create `hint_` through
 * `pointAtClaim`; `pointAtClose` then moves that hint on. Without a hint, the later steps do
 * nothing.
 */
#include "rewards/claim_popup.h"

#include "engine/store.h"
#include "hud/walk_through_hint.h"

namespace quillan {
namespace {

constexpr float kLessonAfter = 0.6f;
constexpr float kClaimSpotScale = 0.7f;
constexpr int kLessonDepth = 10000;

} // namespace

ClaimPopup::ClaimPopup(std::string_view panel, std::string_view closePicture, Vec2 closeAt, const ClaimLesson& lesson)
    : MenuPopup(panel, {574, 359}), lesson_(lesson), closeButton_(addSprite(inner(), closePicture, closeAt)) {
    const auto leave = [this] {
        endLesson();
        lockThen(Tap{}.delay, [this] { close(); });
    };
    onTap(closeButton_, leave, {.delay = 0});
    // `beginLesson` is pure virtual here, so it has to wait until the derived class is
    // constructed.
    if (!store().getBool(lesson.seenKey))
        lockThen(kLessonAfter, [this] { beginLesson(); });
}

void ClaimPopup::pointAtClaim(const Node* button) {
    // As the popup's own child it cannot outlive the button that it points at.
    hint_ = WalkThroughHint::CreateHintFor(*this, {}, kLessonDepth);
    hint_->NewCmplsryHint(kClaimSpotScale, kClaimSpotScale, "Tap On Button To Claim Reward", button->worldPosition());
}

void ClaimPopup::pointAtClose() {
    if (hint_)
        hint_->NewCmplsryHint(lesson_.closeSpotScale, lesson_.closeSpotScale, lesson_.closeText,
                              closeButton_->worldPosition());
}

void ClaimPopup::endLesson() {
    if (!hint_)
        return;
    // Reached only if a hint was made, so a visit with nothing to claim leaves the lesson for next
    // time.
    store().setBool(lesson_.seenKey, true);
    store().flush();
    hint_->remove();
}

} // namespace quillan
