#pragma once

#include <vector>

#include "catalogue/item_ids.h"
#include "core/popup.h"

namespace quillan {

class NewDecorationScreen;
class ProgressTimer;

/// Sells the levels of one interior item for coins, and shows what the dining room's benefits add up to.
class DecorationUpgrade : public Popup {
public:
    DecorationUpgrade(NewDecorationScreen& screen, int item);

    void close() override;

private:
    void addItemBox();
    void addOffer();
    void addBenefits();

    void UpdateItem();
    void showBenefits();
    void showUpgraded();
    void buy();

    NewDecorationScreen& screen_;
    int item_;
    MSSprite* picture_ = nullptr;
    MSSprite* dots_[kTopInteriorStep] = {};
    Label* level_ = nullptr;
    MSSprite* coin_ = nullptr;
    Label* price_ = nullptr;
    MSSprite* upgradeButton_ = nullptr;
    Label* upgradeCaption_ = nullptr;
    MSSprite* badge_ = nullptr;
    /// In the order of the benefit codes.
    std::vector<ProgressTimer*> bars_;
};

} // namespace quillan
