#pragma once

#include <optional>
#include <vector>

#include "core/navigation.h"
#include "menus/ui_top_panel.h"

namespace quillan {

class CountryCard;
class DownloadStrip;
class InfoBubble;
enum class DownloadChoice;

/// The world map: a strip of cards, one for each restaurant, under the menu bar. Choosing a card leads to its level
/// map, by way of the early unlock, the pack's download and the cloud document wherever one is needed.
class NewCountrySceen : public Screen, public MenuBarHome, public RestaurantChooser {
public:
    static std::unique_ptr<Scene> createScene();
    NewCountrySceen();

    void EarlyUnlockCallBack() override;

    void ManageTouch(bool on) override { setTouchEnabled(on); }
    bool isDraggedBy(const Touch& touch) const override;
    void lockCardsFor(float seconds) override;
    void setDressUpCovered(bool covered) override { dressUpCovered_ = covered; }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void addTopBar();
    void addDressUpButton();
    void addCards();
    void addEdgeShades();
    void addTotalPanel();
    void resumeAfterLevel();
    void moveLayerToRunningTruck(int truck);
    void scrollTo(float x);
    void refreshCards();

    bool isLocked() const override { return bar_->isBusy(); }
    bool acceptsCardTap() const;
    void pressDressUp();
    void pressCard(const CountryCard& card);
    void CheckEarlyUnlock(int truck);
    void ShowInfoPopup(int truck, std::string_view text);
    void enterRestaurant();
    void openLevelMap();

    void onExit() override;
    void update(float) override;
    void checkTruckDocument();

    void CallForDownloadFiles();
    void AskForDownload();
    void DownloadCnfrmCallback(DownloadChoice choice, int truck);
    void checkDownload();
    void finishDownload();

    UI_TopPanel* bar_ = nullptr;
    ParallaxNode* parallax_ = nullptr;
    /// The map's timed steps run on it, and it does not scroll meanwhile.
    Layer* strip_ = nullptr;
    /// In truck order.
    std::vector<CountryCard*> cards_;
    Node* cardTapLock_;
    Label* totalStars_ = nullptr;
    InfoBubble* info_;
    DownloadStrip* downloadStrip_ = nullptr;
    Handle<Node> downloadProgress_;
    Vec2 tappedAt_;
    bool dressUpCovered_ = false;
    /// The restaurants whose cloud document and whose pack have been asked for, until they come.
    std::optional<int> waitingForTruckDocument_;
    std::optional<int> waitingForPack_;
};

} // namespace quillan
