#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "engine/layer.h"

namespace quillan {

/// From the top down, and in the order of their pictures.
enum class SideButton { Boosters, Leaderboard, Achievements, Language, Settings, Reset };

/// The menu bar's column of buttons that slides in from the right edge. The bar handles its taps.
class SideMenu : public Layer {
public:
    SideMenu();

    Node* toggle() const { return toggle_; }
    MSSprite* button(SideButton which) const { return buttons_[static_cast<int>(which)]; }
    /// Out, and no longer moving.
    bool isOpen() const { return open_; }
    /// Partly or wholly out.
    bool isOut() const { return panel_->isVisible(); }
    bool covers(Vec2 point) const { return panel_->isShown() && panel_->isHit(point); }

    void slideOut();
    void slideIn(std::function<void()> whenIn);
    /// The others close ranks.
    void setButtonVisible(SideButton which, bool visible);
    void showPressed(SideButton which);

private:
    void layOutButtons();

    MSSprite* toggle_;
    MSSprite* panel_;
    std::array<MSSprite*, 6> buttons_{};
    bool open_ = false;
};

} // namespace quillan
