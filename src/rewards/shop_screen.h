#pragma once

#include <array>
#include <optional>

#include "rewards/menu_popup.h"

namespace quillan {

/// Coins, diamonds and chef caps, a tab for each, in return for a video.
class ShopScreen : public MenuPopup {
public:
    explicit ShopScreen(int tab);

    /// 0 coins, 1 diamonds, 2 chef caps. 3, the chef caps' number as a currency, shows them too; anything else coins.
    void ShowShop(int tab);
    int shownTab() const { return shownTab_; }

    void close() override;

private:
    struct Tab {
        MSSprite* button;
        Node* list;
        Node* goods;
    };

    void addTab(int tab);
    void addVideoRow(int tab);
    void adaptToHost();
    void payOut(int tab);
    void onEnter() override;
    void update(float) override;

    Label* title_;
    std::array<Tab, 3> tabs_{};
    int shownTab_ = 0;
    /// The tab whose video was asked for last, and which its reward is paid in.
    std::optional<int> awaitedTab_;
};

} // namespace quillan
