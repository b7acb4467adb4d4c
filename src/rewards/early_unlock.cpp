/*
 * Offers one restaurant for diamonds. The constructor moves the offer into `offer_`, which
 * supplies the labels, the preview link and the price. A tap on the unlock button reaches `buy`,
 * which either opens the shortage screen or pays, opens the truck and saves; after a locked pause,
 * `leaveForRestaurant` informs the map and closes the popup.
 */
#include "rewards/early_unlock.h"

#include "core/anchors.h"
#include "core/currency_effects.h"
#include "core/data_save.h"
#include "core/navigation.h"
#include "engine/format.h"
#include "engine/store.h"
#include "engine/url_opener.h"
#include "hud/insufficent_screen.h"
#include "records/progress.h"
#include "records/running.h"
#include "rewards/look.h"

namespace quillan {
namespace {

constexpr Vec2 kPreviewAt{559, 204};
constexpr Vec2 kUnlockBesidePreview{780, 203};
constexpr Vec2 kUnlockAlone{678, 203};
constexpr int kShortageDepth = 10;
constexpr float kUnlockAfter = 0.5f;
constexpr int kOpen = 1;

} // namespace

EarlyUnlock::EarlyUnlock(EarlyUnlockOffer offer)
    : MenuPopup("NewUIPopupBG1.png", {574, 360}), offer_(std::move(offer)) {
    // From here on read `offer_`, not `offer`, whose strings have been moved away.
    setName("EarlyUnlock");
    addTitle(offer_.title, 50, {235, 50}, {357, 426});
    createLabelTTF(panel(), offer_.text,
                   {.size = 32, .box = {415, 140}, .at = {450, 302}, .color = kMessageBlue, .lineSpacing = -2});
    addSprite(inner(), "NewEU_Char.png", {284, 339});
    addStarsNeeded();
    addButtons();
}

void EarlyUnlock::addStarsNeeded() {
    MSSprite* plate = addSprite(inner(), "NewEUStarBack.png", {678, 285});
    createLabelTTF(plate, "To Unlock You Need",
                   {.size = 40,
                    .box = {230, 35},
                    .at = {plate->centre().x, plate->height() + 5},
                    .color = kSlateText,
                    .anchor = kFoot});
    createLabelTTF(addSprite(plate, "NewEUStarIMG.png", {170, 28}), format("%d", offer_.starsNeeded),
                   {.size = 60,
                    .box = {150, 50},
                    .at = {65, 23},
                    .color = kMessageBlue,
                    .align = HAlign::Left,
                    .anchor = {0, 0.5f}});
}

void EarlyUnlock::addButtons() {
    addCloseButton("NewUIPopupClose6.png", {906, 552}, {.delay = 0});

    // Without a link the preview button is still created, but hidden, and the unlock button moves
    // from x = 780 to 678 to fill the gap.
    const bool hasPreview = !offer_.previewLink.empty();
    MSSprite* preview = addSprite(inner(), "NEwPreviewBTN1.png", {.at = kPreviewAt, .hidden = !hasPreview});
    addCaption(preview, "Preview", 40, {15, 15});
    onTap(preview, [this] { openUrl(offer_.previewLink); });

    MSSprite* unlock = addSprite(inner(), "NewSSEUButton.png", hasPreview ? kUnlockBesidePreview : kUnlockAlone);
    MSSprite* diamond = addSprite(unlock, "NewSSEUBigDiamond.png", {.at = {48, 50}, .scale = 0.85f});
    createLabelTTF(unlock, "Early Unlock", {.size = 30, .box = {140, 30}, .at = {162, 35}});
    createLabelTTF(unlock, format("%d", offer_.diamondPrice), {.size = 40, .box = {130, 40}, .at = {152, 72}});
    onTap(unlock, [this, diamond] { buy(diamond); }, {.delay = 0});
}

void EarlyUnlock::buy(const Node* diamond) {
    // Having exactly the price is enough: at a price of 50, 49 diamonds lead to the shortage
    // screen and 50 buy. The early return changes no progress and sets no lock, so the player can
    // try again.
    if (getDiamond() < offer_.diamondPrice) {
        add<InsufficentScreen>({.depth = kShortageDepth}, Currency::Diamonds);
        return;
    }
    DiamondDeductEffect(diamond, this, offer_.diamondPrice);
    // Saved in the same frame as the payment, so that no save holds the one without the other.
    setTruckStatus(RunningCountry, offer_.truck, kOpen);
    store().flush();
    DataSave::SaveGlobalData();
    // Paired with `releaseBar` in `leaveForRestaurant`. Any new way out between the two has to
    // release the bar as well.
    holdBar();
    lockThen(kUnlockAfter, [this] { leaveForRestaurant(); });
}

void EarlyUnlock::leaveForRestaurant() {
    // Released before the map is told, since that call may take this popup off the stage.
    releaseBar();
    // The popup may have no RestaurantChooser above it, in which case it just closes.
    if (auto* map = ancestor<RestaurantChooser>())
        map->EarlyUnlockCallBack();
    // The level map may have taken its place already.
    if (isRunning())
        close();
}

} // namespace quillan
