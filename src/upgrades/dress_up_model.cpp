/*
 * Dresses the figure and keeps it moving. The constructor hides the skeleton's slots and schedules
 * a check that refills the animation track once nothing is queued there, so idles and random poses
 * follow one another without outside calls. Outfit changes arrive through ChangeCharDress() and
 * leave that track alone.
 */
#include "upgrades/dress_up_model.h"

#include "core/skeleton_slots.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "play/chef_outfit.h"

namespace quillan {
namespace {

struct ModelPose {
    const char* animation;
    bool interrupts = false;
    const char* sound = "";
};

constexpr ModelPose kPoses[] = {
    {"Random1"},       {"Random2"},       {"Random3"},
    {"Random11"},      {"Random4"},       {"Random12", true, "selfie.mp3"},
    {"Random5", true}, {"Random6", true}, {"Random7", true},
    {"Random8", true}, {"Random9", true}, {"Random10", true},
};
constexpr int kTrack = 0;
/// The flower that goes with the first hair style.
constexpr const char* kFlowerSlot = "G1";

} // namespace

DressUpModel::DressUpModel() : Skeleton(kChefSkeleton) {
    queueAnimation(kTrack, "Idle");
    HideAllSlots(*this);
    schedule("pose", 0, [this] { Animation_Random(); });
}

// The flower is touched for the hair part alone, so a new apron leaves it as it was. Hair 0 shows
// it; hair 3, say, hides it.
void DressUpModel::ChangeCharDress(int part, int outfit) {
    wearOutfit(*this, part, outfit);
    if (part != kHairPart)
        return;
    if (outfit == 0)
        ShowSlot(this, kFlowerSlot);
    else
        HideSlot(this, kFlowerSlot);
}

void DressUpModel::Animation_Random() {
    if (hasQueued(kTrack))
        return;
    // One draw in two gives two plain idles, the other a pose; Idle_EB is queued behind either.
    if (randomBelow(2) == 0) {
        queueAnimation(kTrack, "Idle");
        queueAnimation(kTrack, "Idle");
    } else {
        strikePose();
    }
    queueAnimation(kTrack, "Idle_EB");
}

void DressUpModel::strikePose() {
    const ModelPose& chosen = kPoses[randomBelow(std::size(kPoses))];
    // An interrupting pose cuts off what is playing, while the others wait for it to end.
    if (chosen.interrupts)
        setAnimation(kTrack, chosen.animation);
    else
        queueAnimation(kTrack, chosen.animation);
    audio().playEffect(chosen.sound);
}

} // namespace quillan
