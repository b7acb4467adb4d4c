/*
 * Covers the screen with a background, title, blinking dots and a tip, then requests skeletons,
 * shared sheets and sounds that later screens use. If the last screen left
 * `isNavigateToLevelScreen` set, none of that happens, and the overlay asks for an ad and opens
 * the world map instead. Everything but that delayed move starts in the constructor. What the
 * steps write to the store is flushed at the end.
 */
#include "core/loading_screen.h"

#include <utility>

#include "core/demo_class.h"
#include "core/game_title.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/navigation.h"
#include "core/packs.h"
#include "core/sounds.h"
#include "engine/actions.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/store.h"
#include "records/once_flags.h"

namespace quillan {
namespace {

constexpr int kCoverGlobalDepth = 10;

// The store keeps an index into this list, so the order here is the order of showing. Each text is
// also the key for its translation, so a reworded tip needs its translation entry changed too.
constexpr const char* kTips[] = {
    "Upgrade Cooking Appliances To Reduce Cooking Time.",
    "Start Cooking In Advance To Serve Faster.",
    "The Target Must Be Accomplished To Complete The Level.",
    "Use Boosters To Complete Difficult Levels.",
    "Enjoy Challenging Gameplay By Selecting Hard Mode.",
    "Select Easy Mode If You Need Easier Targets And Playarea.",
    "Earn Combo Rewards By Serving Multiple Dishes At A Time.",
    "Purchase Chef's Dress Up To Have Benefits In Playarea.",
    "Upgrade Restaurant Interior To Gain Awesome Advantages.",
    "Serve Customers As Per Their Status And Patience.",
    "Achieve Bonus Star To Gain Bigger Reward In Every Level.",
    "Don't Forget To Serve The Inspector Otherwise Level Will Be Failed.",
    "Firstly, Serve Special Customers To Gain Patience Of Other Customers.",
    "Less They Wait, More The Chance For Bonus Star!",
};

constexpr const char* kCustomerSkeletons[] = {"shally",      "Twisha",
                                              "Grandmother", "Lilly",
                                              "Grandfather", "john",
                                              "Singer girl", "Al Habibi(Lazzy)",
                                              "clown",       "FashionGirl(Slow)",
                                              "GuitarGirl",  "HeadPhone Boy(Question Mark)",
                                              "King_VIP",    "Queen(ViP)",
                                              "PoliceMan",   "Uncle(Red)"};
constexpr const char* kSharedSheets[] = {"UIPopup-1.plist", "UIPopup-2.plist", "UIPopup-3.plist", "DressupPack.plist"};
constexpr const char* kWarmUpSounds[] = {"combo 1 quillan brodvex 2.mp3", "combo 2 quillan brodvex 2.mp3",
                                         "combo 3 quillan brodvex 2.mp3", "level fail.mp3"};

struct Dot {
    Vec2 at;
    float showsAfter;
};
// The dots appear one by one at 0.5, 0.9 and 1.3 s and vanish together at 2 s. The first is thus
// seen for 1.5 s of each cycle and the last for 0.7 s.
constexpr Dot kDots[] = {{{646, 172}, 0.5f}, {{656, 172}, 0.9f}, {{666, 172}, 1.3f}};
constexpr float kDotCycleSeconds = 2;

// These two live as long as the process, so overlays after the first skip the sheets and the
// sounds.
bool isUIloaded = false;
bool isSoundPlayOnce = false;

void preloadCustomers() {
    if (!claimOnce("PreLoadSpinForFirstTime"))
        return;
    for (const char* name : kCustomerSkeletons)
        assets().skeleton(format("%s.json", name));
}

void loadSharedSheets() {
    // Reads the old value and sets the flag in one step, so only the first call gets past this
    // line.
    if (std::exchange(isUIloaded, true))
        return;
    for (const char* sheet : kSharedSheets)
        assets().addSheet(sheet);
    // Registers restaurant 1's sheets beside the shared ones, then stores the note that they are
    // loaded.
    addTruckSheets(1);
    setTruckResourcesLoaded(1, true);
}

/// Playing them once, unheard, spares their first real use the loading. The next screen restores the volumes.
void warmUpSounds() {
    if (std::exchange(isSoundPlayOnce, true))
        return;
    // Must come before the effects start, or the player would hear all four at once.
    muteVolumes();
    for (const char* sound : kWarmUpSounds)
        audio().playEffect(sound);
}

const char* takeNextTip() {
    const int last = store().getInt("HintTextCount");
    // With 14 tips the valid indices are 0 to 13. A stored 12 gives 13, while 13, a negative
    // number or one beyond the list gives 0.
    const int next = last >= 0 && last < std::ssize(kTips) - 1 ? last + 1 : 0;
    store().setInt("HintTextCount", next);
    return kTips[next];
}

} // namespace

LoadingScreen::LoadingScreen() {
    // Comes before the new pictures are requested, so that memory need not hold them together with
    // leftovers.
    assets().releaseUnused();
    // Takes the request and clears it at once, so that the next overlay covers its screen as
    // usual.
    if (std::exchange(isNavigateToLevelScreen, false)) {
        leaveThroughAd();
        return;
    }
    cover();
    preloadCustomers();
    loadSharedSheets();
    warmUpSounds();
    store().flush();
}

void LoadingScreen::leaveThroughAd() {
    // Set before the ad is requested, so that other code which checks it starts no scene change
    // during the 0.1 s wait.
    CheckDoubleTransition = true;
    demoClass::ShowFullScreenAd();
    after(0.1f, [] { navigation.worldMap.go(0.1f); });
}

void LoadingScreen::cover() {
    addSprite(this, "NewLoadingBG.png", kScreenCentre);
    createTitle();
    addProgressText();
    addNextTip();
    // Comes after the title, texts and dots have been added, so that they are raised along with
    // the background.
    setGlobalDepthOfTree(kCoverGlobalDepth);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LoadingScreen::createTitle() {
    add<GameTitle>({.at = {229, -19}, .depth = 1, .scale = 0.8f}, GameTitle::Look::Lively);
}

void LoadingScreen::addProgressText() {
    // Anchored and aligned by its right edge at x = 639, so a translation of any length ends just
    // before the first dot at 646.
    createLabelTTF(this, "LOADING",
                   {.size = 50,
                    .box = {500, 50},
                    .at = {639, 170},
                    .align = HAlign::Right,
                    .verticalAlign = VAlign::Bottom,
                    .anchor = {1, 0}});
    for (const auto& [at, showsAfter] : kDots) {
        Label* dot = createLabelTTF(this, ".",
                                    {.size = 50,
                                     .box = {50, 50},
                                     .at = at,
                                     .align = HAlign::Left,
                                     .verticalAlign = VAlign::Bottom,
                                     .anchor = {0, 0},
                                     .hidden = true});
        // Both delays add up to the same cycle for every dot, 0.5 + 1.5 or 1.3 + 0.7, which keeps
        // the three in step.
        dot->run(
            act::loop({act::delay(showsAfter), act::show(), act::delay(kDotCycleSeconds - showsAfter), act::hide()}));
    }
}

void LoadingScreen::addNextTip() {
    // Building the label uses up a tip, because `takeNextTip` moves the stored index on.
    createLabelTTF(this, takeNextTip(), {.size = 60, .box = {1000, 60}, .at = {568, 145}});
}

LoadingScreen* addLoadingScreen(Node* screen, int tag) {
    return screen->add<LoadingScreen>({.depth = kLoadingScreenDepth, .tag = tag});
}

} // namespace quillan
