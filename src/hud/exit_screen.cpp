/*
 * Asks whether to leave a running level and, on yes, takes a unit of energy and goes to the map.
 * The way out is a free function, so that other nodes can leave by the same path: loading overlay
 * first, scene change a second later.
 */
#include "hud/exit_screen.h"

#include "core/loading_screen.h"
#include "core/navigation.h"
#include "engine/audio.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr Vec2 kCloseAt{815, 535};
constexpr Vec2 kContinueAt{685, 232};
constexpr Vec2 kYesAt{454, 230};
constexpr LabelStyle kMessage{.size = 80, .box = {400, 150}, .at = {268, 275}, .color = {0, 63, 120}};

} // namespace

ExitScreen::ExitScreen() : Popup({.panel = "NewUIPopupBG8.png", .panelAt = {573, 360}}) {
    addTitle("EXIT THE GAME", 50, {265, 45}, {261, 423});
    createLabelTTF(panel(), "Are you sure want to exit game? You Will Lose The Energy Used In This Level.", kMessage);
    addCloseButton("NewUIPopupClose4.png", kCloseAt);

    MSSprite* stay = addSprite(inner(), "NewExitBtnConti.png", kContinueAt);
    addCaption(stay, "Continue", 40, {40, 30}, {0, 4});
    closeOnTap(stay);

    MSSprite* yes = addSprite(inner(), "NewExitBtnYes.png", kYesAt);
    addCaption(yes, "Yes", 40, {20, 20});
    onTap(yes, [this] { quit(); }, {.delay = 0.4f});
}

void ExitScreen::quit() {
    DisableTouch();
    isPauseScreen = false;
    // With no energy left, the player still leaves and nothing is deducted.
    if (getTools() >= 1)
        DECTools(1);
    // The level's paused loops would otherwise sound again when the next level is resumed.
    audio().stopAllEffects();
    restoreVolumes();
    leaveForLevelMap(*this);
}

void leaveForLevelMap(Node& host) {
    isNavigateToLevelScreen = false;
    isLevelOpen = true;
    addLoadingScreen(&host)->after(1, [] {
        // The flag is read when the second is over, not when the wait starts, so a transition
        // flagged meanwhile suppresses this one.
        if (!CheckDoubleTransition)
            navigation.worldMap.go();
    });
}

} // namespace quillan
