#pragma once

// Food that browns and burns, and the fat that it fries in.

#include "restaurants/looks/phases.h"

namespace quillan {

/// A piece of food: its raw picture, over which a cooked and then a burnt one fade in. It starts out hidden.
class Food : public Sprite {
public:
    Food(std::string_view raw, std::string_view cooked, std::string_view burnt);

    Sprite* cookedLayer() const { return cooked_; }
    Sprite* burntLayer() const { return burnt_; }

private:
    Sprite* cooked_;
    Sprite* burnt_;
};

/// Food whose three pictures `pattern` forms with `raw` and the next two numbers. It lies in the parent's middle unless
/// the placement names another place.
Food* addFood(Node* parent, const char* pattern, int raw, Placement placement = {});
/// Pieces 0 to `count` - 1, whose pictures `pattern` forms with the piece and the layer, 0 to 2.
std::vector<Food*> addFoodPieces(Node* parent, const char* pattern, int count, Placement placement = {});

struct FoodLook {
    std::vector<Food*> pieces;
    /// Only for this dish, if the slot cooks several.
    int dish = 0;
    /// When the cooked picture begins and ends to fade in.
    Timing brownsFrom{0};
    Timing brownsUntil{1};
    /// What each piece does from the start until it is taken.
    std::function<Action(int piece, float cookSeconds)> motion;
};

/// The food appears, browns, burns and goes with the slot's.
void showFood(Station* slot, FoodLook look);
/// The food's raw and cooked layers are films. Call it after `showFood`.
void filmFood(Station* slot, int dish, Food* food, const char* rawPattern, const char* cookedPattern, int last);

/// The fat leaps up as the food goes in, and has settled when it is half done.
void showSplash(Station* slot, Node* splash);
/// The fat bubbles up for that share of the cook time when food goes in.
void spitAtFirst(Station* pan, float share, ParticleSystem* bubbles);

} // namespace quillan
