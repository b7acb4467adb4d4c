#pragma once

#include "core/screen.h"

namespace quillan {

/// What popups and screens may ask of the menus' top bar, which shows the wallet and hosts the menu popups.
class MenuBar : public Screen {
public:
    using Screen::Screen;

    /// Leaves only the four currency boxes.
    virtual void HideAllOtherItem() = 0;
    /// A hosted popup has closed: the screen below may take touches again.
    virtual void CheckParent() = 0;

    /// Goes back to the running restaurant's level map.
    virtual void AddLevelscreen() = 0;
    virtual void EnterMainShopPopup(int tab, float delay) = 0;
    virtual void EnterHeartShop() = 0;
    virtual void EnterFreeGift() = 0;

    // These bring the side buttons up to date: the free gift's picture and the two exclamation marks.
    virtual void ChangeParachuteIMG() = 0;
    virtual void CheckDCExlamation() = 0;
    virtual void checkAchivExlamation() = 0;
};

/// A screen that carries a bar of its own as a child, as the dress-up and decoration screens do.
class MenuBarOwner {
public:
    /// May be null.
    virtual MenuBar* menuBar() const = 0;

protected:
    ~MenuBarOwner() = default;
};

/// The bar that hosts the node or belongs to the screen it is on, whichever is nearer; null inside a level.
MenuBar* nearestMenuBar(const Node* node);

} // namespace quillan
