/*
 * Provides the three dialogs around fetching packs: a choice of what to download, the progress of
 * a download, and a request to reload. The choice is handed to a callback, so the first dialog
 * starts no download itself. The progress dialog reads shared globals each frame, and the last one
 * leads back to the world map with restaurant 1 running.
 */
#include "menus/download_popups.h"

#include <algorithm>

#include "core/demo_class.h"
#include "core/loading_screen.h"
#include "core/navigation.h"
#include "core/packs.h"
#include "core/shell_state.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/progress_timer.h"
#include "records/language.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr Vec2 kQuestionPanelAt{568, 360};
constexpr int kProgressGlobalDepth = 100;

constexpr float kAskShownAfter = 0.1f;
constexpr float kProgressShownAfter = 1;
constexpr float kChoiceDelay = 0.3f;
constexpr float kReloadSeconds = 3;

constexpr float kDotCycle = 2;
constexpr float kDotsShownAt[] = {0.5f, 0.9f, 1.3f};

// Hides the popup at once and lets an action reveal it later. A DownloadPopup cancelled within its
// first second therefore goes without having been seen.
void showAfter(Node* popup, float seconds) {
    popup->hide();
    popup->run(act::sequence({act::delay(seconds), act::show()}));
}

} // namespace

DownloadAsk::DownloadAsk(std::function<void(DownloadChoice)> onChoice)
    : Popup({.panel = "DwnldAskPopup.png",
             .panelAt = kQuestionPanelAt,
             .actsOn = TouchPhase::Ended,
             .entrance = PopupEntrance::Own}),
      onChoice_(std::move(onChoice)) {
    createLabelTTF(panel(), "To Enjoy new Restaurant Please Select any one option below.",
                   {.size = 50,
                    .box = {panel()->width() / 1.2f, 90},
                    .at = {panel()->centre().x, panel()->height() - 130},
                    .color = kMessageBlue});
    onTap(addSprite(inner(), "NewUIPopupClose6.png", {796, 504}), [this] { remove(); }, {.sound = ButtonSound});
    // The sizes are read once, as the dialog is built. RunningTruck must already name the
    // restaurant in question and have an entry in FileSize, because at() does not accept an
    // unknown key or index.
    addChoice(DownloadChoice::ThisTruck, "This Truck", 60, FileSize.at(RunningTruck), {442, 315});
    addChoice(DownloadChoice::AllTrucks, "All Truck", 80, getTruckDownloadSize(), {693, 315});
    showAfter(this, kAskShownAfter);
}

void DownloadAsk::addChoice(DownloadChoice choice, std::string_view caption, float captionMargin, float megabytes,
                            Vec2 at) {
    Node* button = addSprite(inner(), "STP_DowndBTN.png", at);
    addSprite(button, "STP_DowndSign.png", {42, 45}, 1);
    // The margin is taken off the button's width to make the caption's box, so a larger margin
    // gives a narrower box.
    createLabelTTF(button, caption, {.size = 25, .box = {button->width() - captionMargin, 80}, .at = {140, 20.5f}});
    createLabelTTF(
        button, format("%s : %0.1f MB", MultiLanguage("Size").c_str(), static_cast<double>(megabytes)),
        {.size = 25, .box = {button->width() - 20, 50}, .at = {button->centre().x, -30}, .color = kMessageBlue});
    // No delay here, because choose() adds its own wait once the connection has been checked.
    onTap(button, [this, choice] { choose(choice); }, {.delay = 0, .sound = ButtonSound});
}

void DownloadAsk::choose(DownloadChoice choice) {
    // This check comes before the lock, so a player without a connection can tap again after the
    // message.
    if (!demoClass::CheckInternetConnection())
        return demoClass::PrintMSG();
    lockThen(kChoiceDelay, [this, choice] {
        remove();
        onChoice_(choice);
    });
}

DownloadPopup::DownloadPopup()
    : Popup({.panel = "DW_PopupBG.png", .panelAt = {574, 374}, .entrance = PopupEntrance::Own}),
      percentage_(createLabelTTF(panel(), "0%", {.size = 50, .box = {260, 55}, .at = {221, 142}})) {
    // The percentage is shared and may still hold the end of an earlier download, which the first
    // update would otherwise show.
    DW_Percentage = 0;
    addTitle("Downloading", 50, {280, 55}, {220, 216});
    Node* track = addSprite(inner(), "DW_ProgressBack.png", {573, 345});
    bar_ = track->add<ProgressTimer>({.at = track->centre()}, "DW_ProgressFill.png", ProgressTimer::Fill::FromLeft);
    icon_ = addSprite(track, "DW_ProgressIcon.png", {0, track->centre().y});
    addWaitText();
    // Comes after the parts have been added, so that the whole tree is there to be given the
    // depth.
    setGlobalDepthOfTree(kProgressGlobalDepth);
    showAfter(this, kProgressShownAfter);
    scheduleUpdate();
}

void DownloadPopup::addWaitText() {
    createLabelTTF(inner(), "Please Wait",
                   {.size = 40,
                    .box = {280, 44},
                    .at = {667, 278},
                    .align = HAlign::Right,
                    .verticalAlign = VAlign::Bottom,
                    .anchor = {1, 0}});
    Vec2 at{667, 277};
    for (float shownAt : kDotsShownAt) {
        Label* dot = createLabelTTF(inner(), ".", {.size = 40, .at = at, .anchor = {0, 0}, .hidden = true});
        // Each dot's two delays add up to kDotCycle, which keeps the three loops in step. They
        // appear at 0.5, 0.9 and 1.3 seconds, vanish together at 2, and leave the text without
        // dots for the next half second.
        dot->run(act::loop({act::delay(shownAt), act::show(), act::delay(kDotCycle - shownAt), act::hide()}));
        at.x += 10;
    }
}

// It keeps looking at 100 %, because unpacking may still end in a cancel, and nothing beneath it can be tapped.
void DownloadPopup::update(float) {
    // The shared value itself is capped, not just the text, so other readers also see at most 100
    // after this.
    DW_Percentage = std::min(DW_Percentage, 100);
    percentage_->setText(format("%d %s", DW_Percentage, "%"));
    bar_->setPercentage(static_cast<float>(DW_Percentage));
    // The icon rides on the end of the fill: at 50 % it stands at half the track's width. Its
    // height stays as it was set.
    icon_->setPosition({icon_->parent()->width() * bar_->percentage() / 100, icon_->position().y});
    if (isDownloadCancel) {
        // The flag is used up here; left set, it would close the next DownloadPopup at its first
        // update.
        isDownloadCancel = false;
        remove();
    }
}

DownloadComplete::DownloadComplete()
    : Popup({.panel = "DwnldAskPopup.png", .panelAt = kQuestionPanelAt, .entrance = PopupEntrance::Own}) {
    createLabelTTF(panel(), "All Truck Downloaded Successfullly, Please Reload Game to Enjoy Downloaded Trucks!",
                   {.size = 50, .box = {400, 140}, .at = {254, 189.5f}, .color = kMessageBlue});
    Node* button = addSprite(inner(), "STP_DowndBTN.png", {568, 239});
    createLabelTTF(button, "Reload", {.size = 80, .box = {button->width() - 10, 50}, .at = {122, 46}});
    onTap(button, [this] { reload(); }, {.sound = ButtonSound});
}

void DownloadComplete::reload() {
    isNavigateToLevelScreen = false;
    addLoadingScreen(this);
    // The loading screen is added first and covers the wait. The running restaurant is set before
    // the move to the world map, so the new screen finds restaurant 1 selected.
    lockThen(kReloadSeconds, [] {
        setRunningRestaurant(1);
        navigation.worldMap.go();
    });
}

} // namespace quillan
