/*
 * Layers a prize between the back and front of a bowl, under a lid. The lid's visibility is the
 * whole open state: `fill` puts it on and hides the prize, `open` reverses that.
 */
#include "rewards/gift_bowl.h"

#include "core/labels.h"
#include "engine/format.h"

namespace quillan {
namespace {

constexpr Color kWaitingGrey{165, 165, 165};

} // namespace

// `look_` is a reference, so the look must outlive the bowl, as the constants in the header do.
GiftBowl::GiftBowl(const BowlLook& look, Prize prize)
    : MSSprite(look.back), look_(look), filling_(addSprite(this, "", centre() - Vec2{0, 12})),
      lid_(addSprite(this, look.lid, centre(), 1)), plate_(addSprite(this, look.plate, look.plateAt, 1)),
      amount_(addCaption(plate_, "", 40, look.amountMargin, look.amountOffset)) {
    addSprite(this, look.front, centre());
    fill(prize);
}

void GiftBowl::fill(Prize prize) {
    prize_ = prize;
    filling_->setTexture(format(look_.filling, prizeKind(prize.currency)));
    amount_->setText(format("%d", prize.amount));
    filling_->hide();
    plate_->hide();
    lid_->show();
}

void GiftBowl::setWaiting(bool waiting) {
    const Color tint = waiting ? kWaitingGrey : kWhite;
    setTint(tint);
    // The layers are separate sprites, so each is tinted too.
    for (const auto& child : children())
        child->setTint(tint);
}

void GiftBowl::open() {
    filling_->show();
    plate_->show();
    lid_->hide();
}

} // namespace quillan
