#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "engine/scroll_view.h"

namespace quillan {

class Button;
class Label;

/// An owned ingredient or appliance: its level, what the next one brings, and the button that buys it.
class UpgradeCard : public MSSprite {
public:
    using OnBuy = std::function<void(UpgradeCard&)>;

    UpgradeCard(int item, float pictureSide, OnBuy onBuy);

    Node* buyButton() const;
    bool isRecommended() const;
    bool isFullyUpgraded() const;
    bool canBeBought() const;
    /// Takes the coins, which fly on `layer`, and lifts the item by one level.
    void buy(Node* layer);

private:
    struct BenefitRow {
        Sprite* icon;
        Label* text;
    };

    int level() const;
    int price() const;
    void addStatus();
    void addBenefitRows();
    void addBuyButton(OnBuy onBuy);
    void refresh();
    void showBenefits();
    void showFullyUpgraded();
    void celebrate();

    int item_;
    Sprite* picture_;
    Label* count_ = nullptr;
    Node* badge_ = nullptr;
    std::array<BenefitRow, 2> benefits_{};
    Button* button_ = nullptr;
    Node* coin_ = nullptr;
    Label* price_ = nullptr;
};

/// A row of cards that scrolls sideways.
class UpgradeList : public ScrollView {
public:
    UpgradeList(std::span<const int> items, float pictureSide, const UpgradeCard::OnBuy& onBuy);

    /// The first that is recommended, or else the first. Null in an empty list.
    UpgradeCard* suggestedCard() const;

private:
    std::vector<UpgradeCard*> cards_;
};

} // namespace quillan
