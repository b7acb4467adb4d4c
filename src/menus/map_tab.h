#pragma once

#include "engine/node.h"

namespace quillan {

enum class LevelScreenTab { Levels, Food, Kitchen, Interior };
inline constexpr LevelScreenTab kLevelScreenTabs[] = {LevelScreenTab::Levels, LevelScreenTab::Food,
                                                      LevelScreenTab::Kitchen, LevelScreenTab::Interior};

/// The reach level at which the Interior tab opens.
inline constexpr int kFirstInteriorLevel = 3;

/// One of the four tabs on the level map's left edge. Its pictures are children of the panel's layer, since the button
/// lies behind the panel and the highlight in front of it.
class MapTab {
public:
    MapTab(Node* layer, LevelScreenTab kind);

    LevelScreenTab kind() const { return kind_; }
    Node* button() const { return button_; }
    bool isOpen() const;
    bool isCurrent() const { return highlight_->isVisible(); }
    /// "Upgrade Available At Level 4", translated.
    std::string lockedText() const;

    /// A tab that is not the current one carries a mark while it has an upgrade to recommend.
    void setCurrent(bool current);
    void hide();

private:
    LevelScreenTab kind_;
    Node* button_;
    Node* highlight_;
    Node* mark_;
};

} // namespace quillan
