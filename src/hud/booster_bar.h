#pragma once

#include "engine/node.h"
#include "records/boosters.h"

namespace quillan {

class Label;
class Sprite;

/// The boosters on the top panel: a button for each chosen one that is used during play, and a small icon for each
/// that works by itself. Building it sets the level's booster flags.
class BoosterBar : public Node {
public:
    struct Button {
        BoosterId booster;
        Sprite* picture;
        Label* count;

        /// Shows the stock, and dims the button when that is empty.
        void refresh() const;
    };

    BoosterBar();

    const std::vector<Button>& buttons() const { return buttons_; }
    /// Null for a booster without one.
    const Button* buttonOf(BoosterId booster) const;
    bool isEmpty() const { return chosen_.empty(); }

    /// Shows the chosen boosters large, and flies each to its place. Returns how long that takes.
    float showEntry();
    /// The same for the no-burning gift of a second chance.
    void showGift(std::function<void()> onDone);

private:
    void addIcon(BoosterId booster, Vec2 at);
    void addButton(BoosterId booster, Vec2 at);
    Sprite* placeOf(BoosterId booster) const;

    std::vector<BoosterId> chosen_;
    std::vector<Button> buttons_;
};

} // namespace quillan
