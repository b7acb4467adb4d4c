/*
 * Links each video purpose to a stored flag whose key is the purpose's name. A request passes that
 * name to the ad code, the getReward callback raises the flag under the name stored for the
 * request, and takeVideoReward clears it when the screen polls.
 */
#include "core/rewarded_video.h"

#include <iterator>

#include "core/demo_class.h"
#include "engine/store.h"

namespace quillan {
namespace {

// In the order of the enum, which supplies the index. The names are also storage keys, so changing
// one orphans the flag saved under it.
constexpr const char* kPurposeNames[] = {
    "FreePlay",          "DoubleCoins", "SecondChanceVideo", "BoosterPurchaseVideo", "VideoFor2x",   "SpinVideo",
    "DailyRewardDouble", "RoundReward", "VideoForReward",    "VideoForHeart",        "DressupVideo", "VideoForInApp",
};
static_assert(std::ssize(kPurposeNames) == static_cast<int>(VideoPurpose::VideoForInApp) + 1);

void clearReward(VideoPurpose purpose) {
    store().setBool(videoPurposeName(purpose), false);
    store().flush();
}

} // namespace

const char* videoPurposeName(VideoPurpose purpose) {
    return kPurposeNames[static_cast<int>(purpose)];
}

void requestVideo(VideoPurpose purpose) {
    demoClass::showVideoAd(videoPurposeName(purpose));
}

bool takeVideoReward(VideoPurpose purpose) {
    if (!demoClass::isItemUnlock(videoPurposeName(purpose)))
        return false;
    // Cleared and flushed before the caller hears of the reward, so that the next frame's poll
    // does not grant it again.
    clearReward(purpose);
    return true;
}

void forgetVideoRewards() {
    for (int index = 0; index < std::ssize(kPurposeNames); ++index) {
        if (const auto purpose = static_cast<VideoPurpose>(index); purpose != VideoPurpose::BoosterPurchaseVideo)
            clearReward(purpose);
    }
}

} // namespace quillan
