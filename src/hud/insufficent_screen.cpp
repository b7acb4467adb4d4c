/*
 * Tells the player which currency is lacking and opens the shop for it. The store button removes
 * the popup and hands its parent to openShopFor, which picks the way in: a menu bar close above
 * the parent, the bar that the parent itself owns, or a shop opened directly on the parent.
 */
#include "hud/insufficent_screen.h"

#include "core/menu_bar.h"
#include "core/navigation.h"
#include "engine/format.h"
#include "records/language.h"

namespace quillan {
namespace {

// Indexed by the numeric value of Currency, so the order here must follow that enum.
constexpr const char* currencyWords[] = {"COIN", "DIAMOND", "ENERGY", "CHEF CAP"};

constexpr int kShopDepth = 100;
constexpr int kShopTag = 808;
/// A bar further up than the popup's great-grandparent does not host it.
constexpr int kHostGenerations = 3;
constexpr float kShopDelayOnBar = 0.5f;

MenuBar* hostingBar(Node* owner) {
    // Looks at the owner itself, its parent and its grandparent, and stops early at the root.
    for (int generation = 0; owner && generation < kHostGenerations; ++generation, owner = owner->parent())
        if (auto* bar = dynamic_cast<MenuBar*>(owner))
            return bar;
    return nullptr;
}

// Energy has a shop of its own, so both the tab and the delay are ignored for it.
void enterShop(MenuBar& bar, Currency lacking, Currency tab, float delay = 0) {
    if (lacking == Currency::Energy)
        bar.EnterHeartShop();
    else
        bar.EnterMainShopPopup(static_cast<int>(tab), delay);
}

// The order of the cases matters: the early unlock is caught first, even if a menu bar hosts it,
// and a bar found in the tree wins over one the screen owns.
void openShopFor(Node* owner, Currency lacking) {
    // Null when the owner is no MenuBarOwner; the third case tests for that.
    const auto* screen = dynamic_cast<MenuBarOwner*>(owner);
    // The early unlock stays open beneath the shop, so that the player can come back and pay.
    if (owner->name() == "EarlyUnlock")
        navigation.shop.open(owner, {.depth = kShopDepth}, static_cast<int>(lacking));
    else if (MenuBar* bar = hostingBar(owner))
        enterShop(*bar, lacking, lacking, bar == owner ? kShopDelayOnBar : 0);
    else if (screen && screen->menuBar())
        enterShop(*screen->menuBar(), lacking, Currency::ChefCaps);
    else
        navigation.shop.open(owner, {.depth = kShopDepth, .tag = kShopTag}, static_cast<int>(lacking));
}

} // namespace

InsufficentScreen::InsufficentScreen(Currency currency)
    : Popup({.panel = "NewUIPopupBG4.png", .panelAt = {572, 340}}), currencyKind_(currency) {
    const std::string word = MultiLanguage(currencyWords[static_cast<int>(currency)]);
    addTitle(format("%s %s", MultiLanguage("INSUFFICIENT").c_str(), word.c_str()), 45, {300, 50}, {251, 319});
    createLabelTTF(panel(),
                   format("%s %s %s", MultiLanguage("You Do Not Have Enough").c_str(), word.c_str(),
                          MultiLanguage("To Complete This Purchase").c_str()),
                   {.size = 80, .box = {450, 120}, .at = {260, 195}, .color = kMessageBlue});
    addCloseButton("NewUIPopupClose1.png", {815, 482});
    addStoreButton();
}

void InsufficentScreen::addStoreButton() {
    MSSprite* button = addSprite(inner(), "NewPauseRateUsBTN.png", {573, 219});
    // The picture's number is the currency's enum value, so the symbols must be numbered in the
    // same order.
    addSprite(button, format("NewInsuSymbol_%d.png", static_cast<int>(currencyKind_)), {46, 44});
    createLabelTTF(
        button, "Store",
        {.size = 50, .box = {button->width() / 2, button->height() - 30}, .at = {149, button->centre().y + 5}});
    onTap(button, [this] { openStore(); });
}

void InsufficentScreen::openStore() {
    // The parent is taken while the popup still hangs beneath it, because the shop opens on that
    // node.
    Node* owner = parent();
    remove();
    openShopFor(owner, currencyKind_);
}

} // namespace quillan
