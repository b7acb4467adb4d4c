/*
 * Builds a scrolling grid of thumbnails for one outfit part and marks the one being previewed. The
 * constructor makes a button, picture and price tag per outfit, stored in thumbs_ so that the
 * outfit number is also the index. Taps go out through the callback; the owner answers by calling
 * preview(), which moves the frame and tick and redraws that outfit's tag from the records.
 */
#include "upgrades/outfit_list.h"

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/scroll_bar.h"
#include "engine/button.h"
#include "engine/format.h"
#include "records/outfits.h"

namespace quillan {
namespace {

// Indexed by part, so the order must match the part numbers; %d takes the outfit number.
constexpr const char* kThumbPictures[kOutfitPartCount] = {"NewDU_DressThumb_%d.png", "NewDU_HairThumb_%d.png",
                                                          "NewDU_ApronThumb_%d.png", "NewDU_ShoesThumb_%d.png",
                                                          "NewDU_EaringThumb_%d.png"};
constexpr const char* kPlainThumb = "NewDUItemThumb_0.png";
constexpr const char* kPreviewedThumb = "NewDUItemThumb_1.png";
constexpr int kColumns = 3;
constexpr int kRowHeight = 117;
constexpr float kColumnGap = 6;
/// From the list's upper left corner.
constexpr Vec2 kFirstThumbAt{70, -61};
constexpr Vec2 kTickOffset{0, -3};

std::string GetThumbName(int part, int outfit) {
    return format(kThumbPictures[part], outfit);
}

Size contentSize(int part, Size window) {
    // Rounds up, so that a part-filled last row gets its full height: 7 outfits give (7 + 2) / 3 =
    // 3 rows, 351 high.
    const int rows = (getOutfitCount(part) + kColumns - 1) / kColumns;
    return {window.width, static_cast<float>(rows * kRowHeight)};
}

/// What stands in place of the price; null while the outfit is simply for sale.
const char* statusOf(int part, int outfit) {
    // The order decides which text wins: a free outfit reads "Default" even if it is also recorded
    // as owned, and a loan shows only when neither applies.
    if (isOutfitFree(part, outfit))
        return "Default";
    if (isOutfitOwned(part, outfit))
        return "Purchased";
    return getDressUpOneTime(part, outfit) == 1 ? "One Time Use" : nullptr;
}

} // namespace

OutfitList::OutfitList(int part, Size window, const std::function<void(int)>& onPressed)
    : ScrollView(Direction::Vertical, window, contentSize(part, window)), part_(part),
      tick_(addSprite(content(), "NewDUItemRightMark.png", {.depth = 1})) {
    // Rows are counted down from the top of the content, hence its height is added. Outfit 4 lands
    // in column 1, row 1: one thumb width plus 6 to the right and 117 below the first.
    const Vec2 first = kFirstThumbAt + Vec2{0, content()->height()};
    for (int outfit = 0; outfit < getOutfitCount(part); ++outfit) {
        // The lambda keeps its own copy of the callback, since the constructor is only handed a
        // reference.
        auto* button = content()->add<Button>({}, kPlainThumb, [onPressed, outfit] { onPressed(outfit); });
        const auto column = static_cast<float>(outfit % kColumns);
        button->setPosition(first + Vec2{column * (button->width() + kColumnGap), -(outfit / kColumns) * kRowHeight});
        addSprite(button, GetThumbName(part, outfit), button->centre() + Vec2{0, 15});
        thumbs_.push_back({button, addSprite(button, "NewDCItemPrizePanel.png", {button->centre().x, 20})});
        showPrice(outfit);
    }
    addScrollBar(this, 10);
}

void OutfitList::preview(int outfit) {
    // The old frame is cleared before the new one is set, so previewing the same outfit twice
    // leaves it framed. The outfit must be a valid index, as thumb() does not check it.
    thumb(previewed_)->setTexture(kPlainThumb);
    previewed_ = outfit;
    thumb(outfit)->setTexture(kPreviewedThumb);
    tick_->setPosition(thumb(outfit)->position() + kTickOffset);
    showPrice(outfit);
}

void OutfitList::showPrice(int outfit) {
    Sprite* tag = thumbs_[outfit].priceTag;
    // The tag is emptied first, because this runs again at each preview and would otherwise stack
    // texts.
    tag->removeChildren();
    if (const char* status = statusOf(part_, outfit)) {
        addCaption(tag, status, 20, {25, 10});
        return;
    }
    AdjustScale1(addSprite(tag, "DU_PrizeCap.png", {21, 22}), 30);
    createLabelTTF(tag, std::to_string(getDressUpPrice(part_, outfit)), {.size = 25, .box = {60, 25}, .at = {67, 19}});
}

} // namespace quillan
