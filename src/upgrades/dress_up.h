#pragma once

#include <array>

#include "core/menu_bar.h"
#include "records/outfits.h"

namespace quillan {

class Button;
class DressUpModel;
class InfoBubble;
class Label;
class OutfitList;
class OutfitOffer;
class OutfitTotals;
class Sprite;

/// The chef's wardrobe. Any outfit can be tried on; one that is free, bought or on loan is also worn in play.
class DressUp : public Screen, public MenuBarOwner {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<DressUp>(); }
    DressUp();

    MenuBar* menuBar() const override { return bar_; }

private:
    void createPopup();
    void addTabs();
    void addButtons();
    bool isLocked() const override;
    void update(float seconds) override;

    void MainThumbPressed(int part);
    void DressThumbPressed(int part, int outfit);
    void SidePanelQuestionPressed(Node* box, DressUpBenefitCode code);
    void openTab(int part);
    /// Previews an outfit, and stores it as the one worn if the chef may wear it.
    void ChangeScroll(int part, int outfit);
    void ShowInfoPopup(const Node* node, DressUpBenefitCode code, bool flipped);

    int previewedOutfit() const;
    void buy();
    void lend();
    void leave(Sprite* closeButton);

    DressUpModel* model_ = nullptr;
    OutfitTotals* totals_ = nullptr;
    OutfitOffer* offer_ = nullptr;
    InfoBubble* bubble_ = nullptr;
    MenuBar* bar_ = nullptr;
    Label* title_ = nullptr;
    std::array<Button*, kOutfitPartCount> tabs_{};
    std::array<OutfitList*, kOutfitPartCount> lists_{};
    int openPart_ = kClothesPart;
};

} // namespace quillan
