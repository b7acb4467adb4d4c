/*
 * Fills the settings panel and keeps its few live parts up to date. The constructor adds the
 * controls through createPlayarea and then starts update, which waits for a sign-in or sign-out to
 * be reported and rewrites the account labels. Pressing a slider's knob records that slider in
 * dragged_, and onTouchesMoved feeds it the finger's steps until the touch ends. The difficulty
 * switch changes by way of its popup and ModeChange, not by the tap itself.
 */
#include "menus/setting_screen.h"

#include <utility>

#include "core/shell_state.h"
#include "menus/account.h"
#include "menus/difficulty_switch.h"
#include "menus/download_all_button.h"
#include "menus/rate_us.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr Placement kOverSettings{.depth = 1000, .tag = 999};
constexpr SliderTrack kSliderTrack{.line = "NewSSSliderLine.png", .silentX = 25, .travel = 135};
constexpr SwitchLook kSwitchLook{.panel = "NewSSModePanel.png",
                                 .knob = "NewSSDifficultyBTN.png",
                                 .easyAt = {53, 30},
                                 .hardAt = {139, 30},
                                 .easyCaptionAt = {18, 33},
                                 .hardCaptionAt = {175, 33}};
constexpr Color kPolicyBlue{7, 71, 121};
constexpr float kBriefLock = 0.25f;

constexpr Vec2 kLeaderboardAt{367, 467};
constexpr Vec2 kMoreAppsAt{591, 468};
constexpr Vec2 kRateAt{367, 383};
constexpr Vec2 kDownloadAt{591, 383};
constexpr Vec2 kDifficultyAt{798, 475};
constexpr Vec2 kMusicAt{800, 391};
constexpr Vec2 kSoundAt{798, 313};
constexpr Vec2 kSignInAt{802, 240};
constexpr Vec2 kPolicyAt{485, 148};

struct SocialButton {
    Page page;
    const char* picture;
    const char* caption;
    Vec2 at;
    Vec2 captionAt;
};
constexpr SocialButton kSocialButtons[] = {
    {Page::Facebook, "NewSSFBBTN.png", "Facebook", {380, 279}, {130, 38}},
    {Page::Twitter, "NewSSTWBTN.png", "Twitter", {478, 210}, {130, 38}},
    {Page::YouTube, "NewSSYTBTN.png", "Youtube", {577, 279}, {132, 38}},
};

// The anchor is the text's left middle, so headings given the same point begin there whatever the
// length of their words.
void addHeading(Node* control, std::string_view text, Size box, Vec2 leftMiddle) {
    createLabelTTF(control, text,
                   {.size = 25,
                    .box = box,
                    .at = leftMiddle,
                    .color = kMessageBlue,
                    .align = HAlign::Left,
                    .anchor = {0, 0.5f},
                    .depth = -1});
}

} // namespace

SettingScreen::SettingScreen() : Popup({.panel = "NewUIPopupBG6.png", .panelAt = {575, 359}, .swallows = false}) {
    addTitle("SETTING", 60, {230, 50}, {351, 427});
    addCloseButton("NewUIPopupClose6.png", {906, 551});
    createPlayarea();
    // update writes to the two account labels, so it starts after createPlayarea has made them.
    scheduleUpdate();
}

void SettingScreen::createPlayarea() {
    addServiceButtons();
    addSignInButton();
    addSocialButtons();
    addPolicyLinks();
    addSlider(VolumeChannel::Music, "Music", kMusicAt);
    addSlider(VolumeChannel::Effects, "Sound", kSoundAt);
    addDifficultySwitch();
    addDownloadButton();
}

MSSprite* SettingScreen::addBigButton(std::string_view caption, std::string_view icon, Vec2 at) {
    MSSprite* button = addSprite(inner(), "NewSSBigBTN.png", at);
    addSprite(button, icon, {41, button->centre().y + 5});
    // The 85 units taken off the width leave room for the icon on the left.
    createLabelTTF(button, caption, {.size = 40, .box = {button->width() - 85, 40}, .at = {136, 45}});
    return button;
}

void SettingScreen::addServiceButtons() {
    onTap(addBigButton("More App Ad", "NewSetMoregameIcon.png", kMoreAppsAt), [] { openPage(Page::Developer); },
          {.delay = 0.45f});
    onTap(addBigButton("Rate Us", "NewSetLikeIcon.png", kRateAt), [this] { add<RateUS>(kOverSettings); },
          {.delay = 0.5f});
    // The tap has no delay of its own; the 0.2 seconds run on the popup instead.
    onTap(addBigButton("Leaderboard", "NewSetLeaderboardIcon.png", kLeaderboardAt),
          [this] { after(0.2f, openLeaderboard); }, {.delay = 0});
}

void SettingScreen::addSignInButton() {
    MSSprite* button = addSprite(inner(), "NewSetting_SignInButton.png", kSignInAt);
    signInLabel_ = addCaption(button, "Sign In", 30, {40, 30}, {0, 5});
    // The labels do not change here: update rewrites them once isSignIn_OutCalled is set.
    onTap(button, toggleSignIn, {.delay = 0});

    MSSprite* bubble =
        addSprite(button, "NewSSSigninInfo.png", {.at = Vec2{button->centre().x, 10}, .anchor = Vec2{0.5f, 1}});
    accountInfo_ = addCaption(bubble, "", 15, {22, 26}, {0, -6});
    accountInfo_->setTextColor(kMessageBlue);
    unfoldAccountBubble(bubble);
    // Needs both labels, so it comes after the bubble is built.
    showAccount(/*withInfo=*/true);
}

void SettingScreen::addSocialButtons() {
    createLabelTTF(
        inner(), "Connect",
        {.size = 25, .box = {130, 25}, .at = {484, 328}, .color = kMessageBlue, .verticalAlign = VAlign::Bottom});
    for (const SocialButton& social : kSocialButtons) {
        MSSprite* button = addSprite(inner(), social.picture, social.at);
        createLabelTTF(button, social.caption, {.size = 40, .box = {button->width() - 80, 36}, .at = social.captionAt});
        linkTo(button, social.page);
    }
}

void SettingScreen::addPolicyLinks() {
    MSSprite* line = addSprite(inner(), "SSPrivacyLine.png", kPolicyAt);
    // Returns the label so that linkTo can make it tappable; the word between the two links gets
    // no handler.
    const auto addWords = [line](std::string_view words, float x, float width) {
        return createLabelTTF(line, words, {.size = 20, .box = {width, 28}, .at = {x, 15}, .color = kPolicyBlue});
    };
    linkTo(addWords("Privacy Policy", 60, 120), Page::Privacy);
    addWords("and", 145, 36);
    linkTo(addWords("Terms of service", 239, 145), Page::Terms);
}

void SettingScreen::linkTo(Node* button, Page page) {
    // The popup locks at the tap for 0.25 seconds, and the page opens 0.45 seconds after it. The
    // tap's own delay is 0, so the lock begins at once.
    const auto follow = [this, button, page] {
        lockFor(kBriefLock);
        button->after(0.45f, [page] { openPage(page); });
    };
    onTap(button, follow, {.delay = 0});
}

void SettingScreen::addSlider(VolumeChannel channel, std::string_view name, Vec2 at) {
    auto* slider = inner()->add<VolumeSlider>({.at = at}, kSliderTrack, channel);
    addHeading(slider, name, {100, 25}, {10, 56});
    // The knob takes the press, but the moves arrive at the popup, so the slider is remembered for
    // onTouchesMoved.
    onTap(slider->knob(), [this, slider] { dragged_ = slider; }, {.delay = 0, .sound = nullptr, .squashes = false});
}

void SettingScreen::addDifficultySwitch() {
    difficulty_ = inner()->add<DifficultySwitch>({.at = kDifficultyAt}, kSwitchLook);
    addHeading(difficulty_, "Game Difficulty", {165, 25}, {20, 74});
    // The tap leaves the switch as it stands and opens the popup; the switch toggles when
    // ModeChange is called.
    onTap(difficulty_, [this] { add<DifficultyPopup>(kOverSettings); }, {.delay = 0, .squashes = false});
}

void SettingScreen::addDownloadButton() {
    auto* button = inner()->add<DownloadAllButton>({.at = kDownloadAt});
    const auto download = [this, button] {
        lockFor(kBriefLock);
        button->startDownload();
    };
    onTap(button, download, {.delay = 0, .sound = ButtonSound, .when = [button] { return button->isReady(); }});
}

void SettingScreen::ModeChange() {
    difficulty_->toggle();
}

void SettingScreen::onTouchesMoved(const Touch& touch) {
    // Passes the step since the last move, not the position, so the knob does not jump to the
    // finger.
    if (dragged_)
        dragged_->drag(touch.delta().x);
}

void SettingScreen::update(float) {
    // Clearing the flag as it is read makes one report lead to one rewrite. The bubble's text is
    // left as it was in one case, a player signed in with an empty account name; signed out, or
    // signed in with a name, it is written anew.
    if (std::exchange(isSignIn_OutCalled, false))
        showAccount(/*withInfo=*/!isSignIn || !SignedInAccountName.empty());
}

void SettingScreen::showAccount(bool withInfo) {
    signInLabel_->setText(signInCaption());
    if (withInfo)
        accountInfo_->setText(accountText());
}

} // namespace quillan
