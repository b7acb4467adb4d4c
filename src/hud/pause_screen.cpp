/*
 * Builds the pause popup and undoes the pause when the player resumes. The constructor shows the
 * banner and sets isPauseScreen; the resume and close buttons share resumeOnTap, which hides the
 * banner and leads to HidePopup for the rest. A tap on a slider's knob stores that slider in
 * dragged_, and touch moves go to it until the touch ends.
 */
#include "hud/pause_screen.h"

#include "core/demo_class.h"
#include "core/more_app_button.h"
#include "core/navigation.h"
#include "engine/audio.h"
#include "hud/exit_screen.h"
#include "hud/top_panel.h"

namespace quillan {
namespace {

constexpr Vec2 kCloseAt{816, 535};
constexpr Vec2 kMusicAt{569, 457};
constexpr Vec2 kSoundAt{568, 367};
constexpr Vec2 kRateAt{682, 275};
constexpr Vec2 kResumeAt{462, 275};
constexpr Vec2 kQuitAt{570, 186};
constexpr Vec2 kMoreAppsAt{75, 175};
constexpr SliderTrack kSliderTrack{.line = "NewPauseSliderLine.png", .silentX = 30, .travel = 280};
constexpr LabelStyle kSliderName{.size = 30, .box = {150, 40}, .at = {179, 60}, .color = {0, 68, 123}};
constexpr Placement kQuestionPlace{.depth = 1000, .tag = 535};

} // namespace

PauseScreen::PauseScreen() : Popup({.panel = "NewUIPopupBG9.png", .panelAt = {572, 360}}) {
    demoClass::Show_Banner();
    isPauseScreen = true;
    addTitle("PAUSE", 60, {230, 45}, {264, 425});

    onTap(addTextButton("Rate Us", kRateAt, {0, 5}), [this] { navigation.rateUs.open(this, kQuestionPlace); });
    resumeOnTap(addTextButton("Resume", kResumeAt, {2, 5}));
    onTap(addSprite(inner(), "NewPauseLevelBTN.png", kQuitAt), [this] { add<ExitScreen>(kQuestionPlace); });
    resumeOnTap(addSprite(inner(), "NewUIPopupClose4.png", kCloseAt));
    addSlider(VolumeChannel::Music, "Music", kMusicAt);
    addSlider(VolumeChannel::Effects, "Sound", kSoundAt);

    add<MoreAppBTNCommon>({.depth = 10009}, kMoreAppsAt);
}

MSSprite* PauseScreen::addTextButton(std::string_view text, Vec2 at, Vec2 textOffset) {
    MSSprite* button = addSprite(inner(), "NewPauseRateUsBTN.png", at);
    addCaption(button, text, 35, {30, 15}, textOffset);
    return button;
}

void PauseScreen::addSlider(VolumeChannel channel, std::string_view name, Vec2 at) {
    auto* slider = inner()->add<VolumeSlider>({.at = at}, kSliderTrack, channel);
    createLabelTTF(slider, name, kSliderName);
    // The knob reacts without delay and without the squash effect, so that it can be dragged
    // within the same touch.
    onTap(slider->knob(), [this, slider] { dragged_ = slider; }, {.delay = 0, .squashes = false});
}

void PauseScreen::onTouchesMoved(const Touch& touch) {
    // No slider is held until a knob has been touched, so other moves are ignored. The knob
    // follows horizontal movement alone.
    if (dragged_)
        dragged_->drag(touch.delta().x);
}

void PauseScreen::resumeOnTap(Node* button) {
    // The banner goes at once, and the popup follows 0.3 seconds later.
    const auto resume = [this] {
        demoClass::Hide_Banner();
        lockThen(0.3f, [this] { HidePopup(); });
    };
    onTap(button, resume, {.delay = 0});
}

// The volumes are restored before effects and music resume, so that nothing is heard at the wrong
// level. The top panel is looked up while the popup still hangs below it, which is why close comes
// last. Without such an ancestor just the sound is brought back.
void PauseScreen::HidePopup() {
    isPauseScreen = false;
    restoreVolumes();
    audio().resumeAllEffects();
    audio().resumeMusic();
    if (auto* topPanel = ancestor<PATopPanel>())
        topPanel->ResumeAllActivity();
    close();
}

} // namespace quillan
