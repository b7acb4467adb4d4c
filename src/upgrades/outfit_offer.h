#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "engine/label.h"

namespace quillan {

/// What the previewed outfit brings, and the two ways to get it. The dress-up screen handles the taps.
class OutfitOffer : public Node {
public:
    OutfitOffer();

    void ChangeBenefitIcon(int part, int outfit);
    void ChangePurchaseBTN(int part, int outfit);

    bool isOnSale() const { return videoButton_->isVisible(); }
    Node* buyButton() const { return buyButton_; }
    Node* videoButton() const { return videoButton_; }
    /// The identity of each is the code of the benefit beside it.
    std::array<MSSprite*, 2> questionMarks() const { return {benefits_[0].questionMark, benefits_[1].questionMark}; }

private:
    struct BenefitBox {
        Label* value;
        MSSprite* icon;
        MSSprite* questionMark;
    };

    BenefitBox addBenefitBox(Vec2 at);

    MSSprite* buyButton_;
    MSSprite* videoButton_;
    std::array<BenefitBox, 2> benefits_;
    Label* price_;
};

} // namespace quillan
