/*
 * Runs a button that starts the download of all packs and mirrors the shared download flags by
 * polling once a second. A start, here or elsewhere, moves it from Ready to Downloading; when the
 * flag falls it returns to Ready, and after a pause it checks again what is missing. If nothing
 * is, it dims itself and stays in NothingMissing, a state that polling does not leave.
 */
#include "menus/download_all_button.h"

#include "core/demo_class.h"
#include "core/labels.h"
#include "core/packs.h"
#include "core/shell_state.h"
#include "engine/format.h"
#include "engine/progress_timer.h"
#include "menus/download_strip.h"
#include "records/language.h"

namespace quillan {
namespace {

constexpr int kDimmed = 150;
constexpr float kStartPercent = 5;
constexpr float kSecondsShownAfterEnd = 3;
constexpr std::string_view kEndKey = "end";

} // namespace

DownloadAllButton::DownloadAllButton()
    : MSSprite("STP_DowndBTN.png"),
      bar_(add<ProgressTimer>({.at = centre()}, "STP_DowndProgress.png", ProgressTimer::Fill::FromLeft)),
      sign_(addSprite(this, "STP_DowndSign.png", {42, 45}, 1)),
      caption_(createLabelTTF(this, "", {.size = 30, .box = {width() - 85, 35}, .at = centre() + Vec2{25, 12}})),
      size_(createLabelTTF(this, "", {.size = 25, .box = {90, 22}, .at = centre() + Vec2{25, -13}})) {
    // The order matters: this call empties the bar, and the next one may then show a download that
    // is already running.
    showWhatIsMissing();
    updateDownloadProgress();
    schedule("progress", 1, [this] { updateDownloadProgress(); });
}

void DownloadAllButton::startDownload() {
    if (!demoClass::CheckInternetConnection())
        return demoClass::PrintMSG();
    if (demoClass::isDownloadRunning() || !demoClass::downloadAllTruck(/*onlyCheck=*/false))
        return;
    // Raising the shared flag is what lets other pollers, such as DownloadStrip, notice the
    // download.
    isDownloadStart = true;
    DW_Percentage = 0;
    showDownloading();
}

void DownloadAllButton::updateDownloadProgress() {
    if (state_ == State::Ready && isDownloadStart) {
        showDownloading();
    } else if (state_ == State::Downloading && isDownloadStart) {
        advanceDownloadBar(*bar_);
    } else if (state_ == State::Downloading) {
        // The button is Ready at once, but its bar and caption keep the last progress for three
        // more seconds. A new download within that time cancels the pending reset in
        // showDownloading().
        state_ = State::Ready;
        scheduleOnce(kEndKey, kSecondsShownAfterEnd, [this] { showWhatIsMissing(); });
    }
}

void DownloadAllButton::showDownloading() {
    // The end of the last download must not wipe this one's progress.
    unschedule(kEndKey);
    state_ = State::Downloading;
    bar_->setPercentage(kStartPercent);
    caption_->setText(format("%s ...", MultiLanguage("Downloading").c_str()));
}

void DownloadAllButton::showWhatIsMissing() {
    bar_->setPercentage(0);
    caption_->setText(MultiLanguage("Download All"));
    if (demoClass::downloadAllTruck(/*onlyCheck=*/true))
        return size_->setText(format("%.1f MB", static_cast<double>(getTruckDownloadSize())));
    state_ = State::NothingMissing;
    size_->hide();
    for (Node* part : std::initializer_list<Node*>{this, caption_, sign_})
        part->setOpacity(kDimmed);
}

} // namespace quillan
