#pragma once

#include "core/ms_sprite.h"
#include "engine/label.h"
#include "upgrades/room_layout.h"

namespace quillan {

class NewDecorationScreen;

/// The tag on an interior item: a box of level dots that unfolds into the item's name and price.
class DecorationSmallPopup : public Node {
public:
    DecorationSmallPopup(NewDecorationScreen& screen, int item, const TagSpot& spot);

    int item() const { return item_; }
    bool isOpen() const { return open_; }
    const Node* closedBox() const { return box_; }
    const Node* priceButton() const { return priceButton_; }
    /// The middle of the unfolded panel, on the screen.
    Vec2 hintPoint() const;

    /// Shows the stored level and the next price.
    void UpdateItem();
    /// Unfolds the panel, and folds those of all other tags.
    void ShowPopup();
    void HidePopup();

    bool markStandsOut() const { return spot_.markStandsOut; }
    /// Only if the item is recommended.
    void ShowExlMark();
    void HideExlMark() { mark_->hide(); }

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addMark();
    void addPanel();
    void ChangeSide();
    void setOpen(bool open);
    void showUpgraded();
    void pressPrice();
    void pressBox();

    NewDecorationScreen& screen_;
    int item_;
    TagSpot spot_;
    bool open_ = false;
    MSSprite* box_;
    MSSprite* mark_ = nullptr;
    MSSprite* dots_[kTopInteriorStep] = {};
    MSSprite* panel_ = nullptr;
    MSSprite* priceButton_ = nullptr;
    MSSprite* sign_ = nullptr;
    MSSprite* coin_ = nullptr;
    Label* price_ = nullptr;
};

} // namespace quillan
