/*
 * Shows the benefits and purchase state of one outfit. The constructor lays out the buttons and
 * two benefit boxes with empty texts, so the owner has to call both ChangeBenefitIcon() and
 * ChangePurchaseBTN() for each outfit it previews. No selection is kept here. The visibility of
 * the video button doubles as the state that isOnSale() reports.
 */
#include "upgrades/outfit_offer.h"

#include "core/anchors.h"
#include "core/labels.h"
#include "engine/format.h"
#include "records/language.h"
#include "records/outfit_benefits.h"
#include "rewards/video_offer.h"
#include "upgrades/outfit_totals.h"

namespace quillan {
namespace {

constexpr Vec2 kBuyAt{981, 376};
constexpr Placement kVideoPlace{.at = Vec2{985, 295}, .scale = 0.8f};
constexpr Vec2 kBenefitsAt[] = {{920, 435}, {1047, 436}};
constexpr int kOwnedOpacity = 150;

} // namespace

// The boxes are built in the initializer list, which works because the Node base is already
// constructed when addBenefitBox() adds children to it.
OutfitOffer::OutfitOffer()
    : buyButton_(addSprite(this, "NewDU_PrizeBTN.png", kBuyAt)),
      videoButton_(addSprite(this, "NewSPVideoBTN.png", kVideoPlace)), benefits_{addBenefitBox(kBenefitsAt[0]),
                                                                                 addBenefitBox(kBenefitsAt[1])} {
    addSprite(buyButton_, "DU_PrizeCap.png", {45, 32});
    price_ = createLabelTTF(buyButton_, "", {.size = 40, .box = {150, 50}, .at = buyButton_->centre() + Vec2{20, 0}});
    addVideoCaption(videoButton_, "Watch Video AD For 1 Time Free",
                    {.size = 45, .box = {155, 85}, .at = videoButton_->centre() + Vec2{37, 0}, .lineSpacing = -8});
}

OutfitOffer::BenefitBox OutfitOffer::addBenefitBox(Vec2 at) {
    MSSprite* box = addSprite(this, "NewDUSPBSBox2.png", at);
    return {
        .value = createLabelTTF(box, "", {.size = 30, .box = {60, 30}, .at = box->centre()}),
        .icon = addSprite(box, "", {.at = {box->centre().x, box->height()}, .anchor = kFoot}),
        .questionMark =
            addSprite(box, "NewDUQuestionMark.png", {.at = {box->width() - 5, box->height() + 35}, .anchor = kFoot}),
    };
}

void OutfitOffer::ChangeBenefitIcon(int part, int outfit) {
    // The boxes are filled in step with the benefits, without a bounds check, so an outfit may
    // bring at most two.
    auto box = benefits_.begin();
    for (const auto [code, value] : getDressBenefitsT1(part, outfit)) {
        box->icon->setTexture(benefitIcon(code));
        // The code is stored on the question mark so that a tap handler can tell which benefit is
        // meant.
        box->questionMark->setIdentity(static_cast<int>(code));
        // A free outfit shows "--" whatever its value; on another, a value of 5 reads "+5".
        box->value->setText(isOutfitFree(part, outfit) ? MultiLanguage("--") : format("+%d", value));
        ++box;
    }
}

void OutfitOffer::ChangePurchaseBTN(int part, int outfit) {
    // Ownership alone decides here, so an outfit on loan keeps its price and its video button. An
    // owned one has its buy button dimmed, not disabled: whoever handles the tap must check
    // isOnSale().
    const bool owned = isOutfitOwned(part, outfit);
    price_->setText(owned ? MultiLanguage("Owned") : std::to_string(getDressUpPrice(part, outfit)));
    buyButton_->setOpacity(owned ? kOwnedOpacity : 255);
    videoButton_->setVisible(!owned);
}

} // namespace quillan
