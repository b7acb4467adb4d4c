/*
 * Draws one tab of the level map and decides whether it is open, current or marked. What differs
 * between the tabs sits in a single table indexed by the enum, with function pointers for the
 * answers that depend on progress. The highlight's visibility is the only record of which tab is
 * current, so setCurrent has to be called on every tab at each change.
 */
#include "menus/map_tab.h"

#include "catalogue/interior.h"
#include "catalogue/kitchen_upgrades.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/tap_effects.h"
#include "hud/upgrade_shortcut.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kDimmed = 150;
constexpr int kBehindPanel = -1;
constexpr int kFirstMarkedKitchenLevel = 4;
constexpr float kButtonX = 209;
constexpr float kHighlightX = 182;
constexpr Vec2 kMarkAt{21, 75};

struct TabLook {
    const char* caption;
    const char* button;
    const char* highlight;
    float buttonY;
    float highlightY;
    // A function rather than a number, so that the level is looked up at each question and not
    // frozen when the static table is first built.
    int (*openingLevel)();
    bool (*hasUpgrade)() = [] { return false; };
    int markedFromLevel = kFirstMarkedKitchenLevel;
};

const TabLook& lookOf(LevelScreenTab tab) {
    static const TabLook kLooks[] = {
        {"Levels", "NewLevel_levelBackTabBtn.png", "NewLevel_levelUpTabBtn.png", 502, 503, [] { return 0; }},
        {"Food", "NewLevel_FoodBackTabBtn.png", "NewLevel_FoodUpTabBtn.png", 402, 402, firstUpgradeLevel,
         isFoodUpgradeAvailable},
        {"Kitchen", "NewLevel_KitchenBackTabBtn.png", "NewLevel_KitchenUpTabBtn.png", 301, 300, firstUpgradeLevel,
         isKitchenUpgradeAvailable},
        {"Interior", "NewLevel_InteriorBackTabBtn.png", "NewLevel_InteriorUpTabBtn.png", 195, 198,
         [] { return kFirstInteriorLevel; }, isInteriorUpgradeAvailable, kFirstInteriorLevel},
    };
    // The rows must stay in enum order, since the tab's value is the index: Kitchen is 2 and reads
    // the third row.
    return kLooks[static_cast<int>(tab)];
}

bool hasReached(int level) {
    return getReachLevel(RunningCountry, RunningTruck) >= level;
}

void addTabCaption(Node* picture, const char* caption, float x) {
    createLabelTTF(picture, caption, {.size = 22, .box = {74, 24}, .at = {x, 19}, .outline = kTitleOutline});
}

} // namespace

// The mark is a child of the button, so button_ has to be declared before mark_ in the class:
// members are initialised in the order of declaration.
MapTab::MapTab(Node* layer, LevelScreenTab kind)
    : kind_(kind), button_(addSprite(layer, lookOf(kind).button, {kButtonX, lookOf(kind).buttonY}, kBehindPanel)),
      highlight_(addSprite(layer, lookOf(kind).highlight, {kHighlightX, lookOf(kind).highlightY})),
      mark_(addSprite(button_, "StartScreenRecom.png", {.at = kMarkAt, .flipX = true})) {
    addTabCaption(button_, lookOf(kind).caption, 34);
    addTabCaption(highlight_, lookOf(kind).caption, 54);
    mark_->run(pulse());
    // Decided once, when the tab is built; setCurrent does not touch the opacity.
    if (!isOpen())
        button_->setOpacity(kDimmed);
}

bool MapTab::isOpen() const {
    return hasReached(lookOf(kind_).openingLevel());
}

std::string MapTab::lockedText() const {
    return upgradeLockedText(lookOf(kind_).openingLevel());
}

void MapTab::setCurrent(bool current) {
    const TabLook& look = lookOf(kind_);
    highlight_->setVisible(current);
    // At reach level 3 the Interior tab can already carry a mark, while Food and Kitchen wait
    // until 4 even if they have an upgrade.
    mark_->setVisible(!current && hasReached(look.markedFromLevel) && look.hasUpgrade());
}

// The mark needs no call of its own, because it goes with its parent, the button.
void MapTab::hide() {
    button_->hide();
    highlight_->hide();
}

} // namespace quillan
