/*
 * Builds a restaurant's card with two faces under separate parent nodes, one for the closed state
 * and one for the open state, and shows whichever the records call for. The constructor creates
 * all parts once; CheckTruckStatus() afterwards only swaps the picture, visibility and texts. The
 * card does not watch the records, so its owner has to call that method after a change.
 */
#include "menus/country_card.h"

#include "core/labels.h"
#include "core/packs.h"
#include "core/publisher_settings.h"
#include "engine/format.h"
#include "menus/countries.h"
#include "records/language.h"

namespace quillan {
namespace {

void addPrice(Node* panel, std::string_view icon, Vec2 iconAt, int amount, Vec2 amountAt) {
    addSprite(panel, icon, iconAt);
    createLabelTTF(panel, format("%d", amount), {.size = 40, .box = {70, 35}, .at = amountAt, .shadow = {kBlack}});
}

} // namespace

CountryCard::CountryCard(int truck)
    : truck_(truck), whileClosed_(add<Node>({})), whileOpen_(add<Node>({})),
      preview_(addSprite(this, "NewCPreview.png", {40, 155})) {
    createLabelTTF(this, format("%d. %s", truck, MultiLanguage(countryOf(truck).name).c_str()),
                   {.size = 60, .box = {250, 44}, .at = {220, 396}, .shadow = {kBlack.withAlpha(90)}});
    // Preview pages are indexed from 0, trucks from 1.
    preview_->setVisible(!pageAddress(Page::PreviewVideos, truck - 1).empty());
    addRequirements();
    addProgress();
    // Must come after addProgress(), which creates the `stars_` and `download_` nodes used for an
    // open restaurant.
    CheckTruckStatus();
}

void CountryCard::addRequirements() {
    addSprite(whileClosed_, "NewCThumbLock.png", {205, 218});
    Node* panel = addSprite(whileClosed_, "NewCReqPanel.png", {218, 42});
    addPrice(panel, "NewCStar.png", {64, 22}, static_cast<int>(starsToUnlock(truck_)), {119, 22});
    addPrice(panel, "NewCDiamond.png", {196, 22}, diamondsToUnlock(truck_), {260, 22});
}

void CountryCard::addProgress() {
    Node* levels = addSprite(whileOpen_, "NewClvlPanel.png", {213, 100});
    // Level numbers run on across restaurants: truck 1 shows 1 to kLevelCount, and truck 2 starts
    // at kLevelCount + 1.
    createLabelTTF(levels, translateWithNumbers("Lv. %d - %d", {kLevelCount * (truck_ - 1) + 1, kLevelCount * truck_}),
                   {.size = 40, .box = {170, 32}, .at = levels->centre(), .color = {162, 0, 10}});
    Node* stars = addSprite(whileOpen_, "NewCShowPanel.png", {206, 58});
    addSprite(stars, "NewCStar.png", {119, 22});
    stars_ = createLabelTTF(stars, "", {.size = 40, .box = {120, 35}, .at = {215, 22}});
    download_ = addSprite(whileOpen_, "NEW_DWBTN.png", {213, 220});
    createLabelTTF(download_, "Download", {.size = 40, .box = {130, 45}, .at = {131, 38}});
}

void CountryCard::CheckTruckStatus() {
    const bool open = isRestaurantOpen(truck_);
    setTexture(format(open ? "NewCThumb_%d_1.png" : "NewCThumb_%d_0.png", truck_ - 1));
    whileClosed_->setVisible(!open);
    whileOpen_->setVisible(open);
    // The star count and download sign sit under the hidden open face, so they may stay out of
    // date until the restaurant opens.
    if (!open)
        return;
    stars_->setText(format("%d/%d", getTotalStarOfTruck(truck_, truck_), kStarsPerRestaurant));
    download_->setVisible(!TruckDownloadStatusForButton(truck_, truck_));
}

} // namespace quillan
