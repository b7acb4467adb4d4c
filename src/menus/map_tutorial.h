#pragma once

#include <optional>

#include "hud/walk_through_hint.h"
#include "menus/map_tab.h"

namespace quillan {

class UpgradeList;

/// The first restaurant's two lessons on the level map. One points at the Interior tab, where the decoration screen
/// takes over; the other leads through a food upgrade and a kitchen upgrade.
class MapTutorial : public Node {
public:
    MapTutorial(std::span<const MapTab> tabs, UpgradeList& food, UpgradeList& kitchen);

    /// The lessons let the player do nothing but buy, so one is due only when its purchase can be made.
    bool isDue() const { return firstStep().has_value(); }
    /// The hint goes on `host`, above the menu bar's buttons.
    void start(Node& host);
    /// For this opening of the map.
    void stop();

    /// The tab that the player is held to while a lesson is under way.
    std::optional<LevelScreenTab> wantedTab() const;
    bool allowsPurchase() const;

    void tabShown(LevelScreenTab tab);
    void foodBought();
    /// Paid for or not, it ends the lesson. Returns whether there was one.
    bool kitchenBuyTapped();

private:
    /// What the player is asked to tap.
    enum class Step { InteriorTab, FoodTab, FoodUpgrade, KitchenTab, KitchenUpgrade };

    void onExit() override { stop(); }
    std::optional<Step> firstStep() const;
    bool isAt(Step step) const { return hint_ && step_ == step; }
    void showStep(Step step);
    void pointAtTab(LevelScreenTab tab, std::string_view text);
    void pointAtCard(UpgradeList& list, std::string_view text);

    std::span<const MapTab> tabs_;
    UpgradeList& food_;
    UpgradeList& kitchen_;
    Handle<WalkThroughHint> hint_;
    Step step_ = Step::InteriorTab;
};

} // namespace quillan
