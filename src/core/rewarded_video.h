#pragma once

// A screen asks with `requestVideo(VideoPurpose::SpinVideo)` and then polls `takeVideoReward` with the same purpose in
// its per-frame update.

namespace quillan {

/// What a rewarded video is watched for. Each has a stored flag of the same name.
enum class VideoPurpose {
    FreePlay,
    DoubleCoins,
    SecondChanceVideo,
    BoosterPurchaseVideo,
    VideoFor2x,
    SpinVideo,
    DailyRewardDouble,
    RoundReward,
    VideoForReward,
    VideoForHeart,
    DressupVideo,
    VideoForInApp,
};

const char* videoPurposeName(VideoPurpose purpose);

/// Only the latest request is remembered, and no reward comes if the video fails or is skipped.
void requestVideo(VideoPurpose purpose);
/// True once for each watched video: it clears the flag, and the caller grants the reward.
bool takeVideoReward(VideoPurpose purpose);
/// At launch. A booster that was earned and not collected is kept.
void forgetVideoRewards();

} // namespace quillan
