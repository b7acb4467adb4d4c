/*
 * Shows a small bar while all packs are being downloaded and reports when none is missing any
 * more. A poll each second compares the shared download flag with `following_`: a rise begins the
 * display, a fall ends it after a pause. The step function for the bar is shared with
 * DownloadAllButton.
 */
#include "menus/download_strip.h"

#include "core/demo_class.h"
#include "core/labels.h"
#include "core/shell_state.h"
#include "engine/format.h"
#include "engine/progress_timer.h"

namespace quillan {
namespace {

/// A bar creeps this far by itself, so that a slow start does not look like a stall.
constexpr float kCreepLimit = 20;
constexpr float kSecondsShownAfterEnd = 3;
constexpr std::string_view kEndKey = "end";

} // namespace

void advanceDownloadBar(ProgressTimer& bar) {
    // The report wins only when it is ahead of the bar. With 0 reported, a bar at 0 climbs by 1 a
    // step to 20 and waits there; a report of 35 then makes it jump to 35.
    const float reported = demoClass::getDownloadingPercentage();
    const float shown = bar.percentage();
    if (reported > shown)
        bar.setPercentage(reported);
    else if (shown < kCreepLimit)
        bar.setPercentage(shown + 1);
}

DownloadStrip::DownloadStrip(std::function<void()> onComplete)
    : MSSprite("TSDW_Base.png"), onComplete_(std::move(onComplete)) {
    hide();
    createLabelTTF(this, "Downloading", {.size = 22, .box = {130, 20}, .at = {centre().x, 30}, .color = kBlack});
    Node* track = addSprite(this, "TSDW_Back.png", {98, 10}, 1);
    bar_ = track->add<ProgressTimer>({.at = track->centre()}, "TSDW_Fill.png", ProgressTimer::Fill::FromLeft);
    percentage_ = createLabelTTF(
        track, "0%", {.size = 20, .box = {50, 20}, .at = track->centre(), .color = kBlack, .font = kSystemFont});
    // Looks at once, so a strip created during a download appears without a second's delay.
    updateDownloadProgress();
    schedule("progress", 1, [this] { updateDownloadProgress(); });
}

void DownloadStrip::begin() {
    // The end of the last download must not hide this one.
    unschedule(kEndKey);
    // Set here so that the next poll advances the bar instead of starting it over. The shared flag
    // should be up by then, or that poll takes the download as ended.
    following_ = true;
    bar_->setPercentage(0);
    show();
    advance();
}

void DownloadStrip::updateDownloadProgress() {
    if (isDownloadStart && following_) {
        advance();
    } else if (isDownloadStart) {
        begin();
    } else if (following_) {
        following_ = false;
        scheduleOnce(kEndKey, kSecondsShownAfterEnd, [this] { finish(); });
    }
}

void DownloadStrip::advance() {
    advanceDownloadBar(*bar_);
    percentage_->setText(format("%.0f %s", static_cast<double>(bar_->percentage()), "%"));
}

void DownloadStrip::finish() {
    hide();
    // A download can also end with packs still missing; then the strip just disappears and the
    // callback is not called.
    if (!demoClass::downloadAllTruck(/*onlyCheck=*/true))
        onComplete_();
}

} // namespace quillan
