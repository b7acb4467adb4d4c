#pragma once

#include "core/ms_sprite.h"

namespace quillan {

class Label;
class ProgressTimer;

enum class UpgradeArea { Kitchen, Interior };

/// A sign that swings beside a level's popup and leads to the kitchen's or the interior's upgrades. It shows how much
/// of them the player owns. It hangs from its position.
class UpgradeShortcut : public MSSprite {
public:
    /// It is dimmed until the running restaurant's reach level is `openingLevel`.
    UpgradeShortcut(UpgradeArea area, int openingLevel);

    bool isOpen() const { return opacity() == 255; }
    /// It only swings: no tap is being answered.
    bool isAtRest() const { return actionCount() == 1; }
    /// "Upgrade Available At Level 4", translated.
    std::string lockedText() const;

    /// Whether an upgrade is waiting to be bought and the reach level is at least `fromLevel`.
    bool isWorthAVisit(int fromLevel) const;
    void setRecommended(bool recommended) { mark_->setVisible(recommended); }
    /// Catches up with purchases at once.
    void refreshProgress();

private:
    void addProgress();
    void swing();
    int percentOwned() const;

    UpgradeArea area_;
    int openingLevel_;
    Node* mark_;
    ProgressTimer* fill_ = nullptr;
    Label* percent_ = nullptr;
};

/// The reach level from which the running restaurant offers its upgrades beside a level.
int firstUpgradeLevel();
/// What a locked way to the upgrades says, translated.
std::string upgradeLockedText(int openingLevel);

} // namespace quillan
