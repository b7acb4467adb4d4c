#pragma once

#include "core/menu_bar.h"
#include "menus/difficulty_popup.h"
#include "menus/level_map_host.h"
#include "menus/menu_screen_id.h"
#include "records/wallet.h"

namespace quillan {

class DifficultySwitch;
class SideMenu;
struct EarlyUnlockOffer;
enum class SideButton;

/// What the menu bar asks of its parent when that is the world map.
class MenuBarHome {
public:
    /// Off while the bar hosts a popup.
    virtual void ManageTouch(bool on) = 0;
    virtual bool isDraggedBy(const Touch& touch) const = 0;
    virtual void lockCardsFor(float seconds) = 0;
    /// The side menu lies over the Dress Up button.
    virtual void setDressUpCovered(bool covered) = 0;

protected:
    ~MenuBarHome() = default;
};

/// The menus' top bar: the wallet, the buttons along both edges, and the host of one popup at a time, which is its
/// child and lies beneath its buttons. Screens other than the world map reduce it to the wallet.
class UI_TopPanel : public MenuBar, public DifficultyOwner, public LevelMapHost {
public:
    UI_TopPanel();

    void HideAllOtherItem() override;
    void ShowAllOtherItem();
    // These three act on the running restaurant, so they show only with its level map.
    void HideAchivementBTN();
    void ShowAchivementBTN();
    void HideResetBTN();
    void ShowResetBTN();
    /// The support button takes its place.
    void HideRecipeBTN();
    void ShowRecipeBTN();

    void ChangeParachuteIMG() override;
    void CheckDCExlamation() override;
    void checkAchivExlamation() override;
    void ModeChange() override;

    /// It is answering a tap or hosts a popup, so the screen below must keep still.
    bool isBusy() const { return isLocked() || hosted(current_); }

    // Each opener closes the current popup first.

    /// Does nothing while the running restaurant's pack is missing.
    void AddLevelscreen() override;
    /// With "FromStart" the booster screen leads back to the level map, with "Normal" it does not.
    void EnterBoosterPurchase(std::string_view opener) override;
    void EnterMainShopPopup(int tab, float delay) override;
    void EnterHeartShop() override;
    void EnterAchivement();
    void EnterDailyChallange();
    void EnterMultiLanguage();
    void EnterSettingScreen();
    void EnterSpinScreen();
    void EnterFreeGift() override;
    void EnterEarlyUnlock(const EarlyUnlockOffer& offer);
    void EnterResetScreen();
    void EnterSupportPopup();
    void EnterRecipeScreen();
    void EnterDifficultyScreen();
    void EnterInteriorPopup() override;
    /// It covers the bar, and is never the current popup.
    void EnterDailyReward();
    /// It goes to the bar's parent.
    void EnterUpdatePopup();

    /// Removes the current popup at once, without its exit effect.
    void ExitCurrentScreen();
    void CheckParent() override;

    void onTouchesEnded(const Touch& touch) override;

private:
    using Opener = void (UI_TopPanel::*)();

    void addRecipeButton();
    void addSideMenu();
    void addSpinner();
    void addParachute();
    void addHomeButton();
    void addChallengeButton();
    void addDifficultyPanel();
    void addSupportButton();
    void addWallet();

    void openOnTap(Node* button, MenuScreenId id, Opener opener, Tap tap = {.sound = ButtonSound});
    void openUnlessPresent(MenuScreenId id, Opener opener);
    void runSideButton(SideButton button);
    void toggleSideMenu();
    void pressHome();
    void showHomePicture(bool pressed);
    void pressWalletBox(Currency currency);
    void showShopTab(int tab);
    void greet();

    bool isLocked() const override;
    void onEnter() override;
    MenuBarHome* home() const { return dynamic_cast<MenuBarHome*>(parent()); }

    template <class T, class... Arguments>
    T* host(MenuScreenId id, Arguments&&... arguments);
    Node* hosted(MenuScreenId id) const { return childByTag(tagOf(id)); }
    void setScreen(MenuScreenId id);
    void switchHomeTouchesAfter(float seconds);
    void hideRestaurantButtons() override;

    Layer* mainLayer_;
    /// All but the wallet.
    Layer* buttons_;
    SideMenu* sideMenu_ = nullptr;
    DifficultySwitch* difficulty_ = nullptr;
    MSSprite* homeButton_ = nullptr;
    MSSprite* giftIcon_ = nullptr;
    Node* recipeButton_ = nullptr;
    Node* supportButton_ = nullptr;
    Node* challengeMark_ = nullptr;
    Node* achievementMark_ = nullptr;
    /// The popup opened last. It may have closed since.
    MenuScreenId current_ = MenuScreenId::None;
};

} // namespace quillan
