#pragma once

// What the later kitchens are fitted with: stations made of numbered layers, smoke, lids and liquids that rise.

#include "restaurants/shared/looks.h"

namespace quillan {

// Layers

/// The pictures that `pattern` forms with 0 to `last`. Layer 0 carries the others, centred on it at `layerDepth`.
Sprites addSpriteStack(Node* parent, const char* pattern, int last, const Placement& placement, int layerDepth = 0);

/// A station and its layers, of which it is itself layer 0.
struct Stack {
    Station* station;
    Sprites layers;

    Sprite* operator[](int layer) const { return layers[layer]; }
    Sprites range(int first, int last) const { return {layers.begin() + first, layers.begin() + last + 1}; }
    /// Takes layers out of the middle.
    void place(int first, int last, Vec2 at) const;
};

/// As the `layerDepth` of a vessel: its further layers are drawn in front of the food.
inline constexpr int kInFrontOfFood = 10;

Stack addStack(Kitchen& kitchen, int identity, const char* pattern, int last, const Placement& placement, bool open,
               int layerDepth = 0);

/// A stack of an ingredient or a topping, which is there once the player owns the item.
struct Tray {
    int identity;
    int item;
    const char* pattern;
    int lastLayer;
    Vec2 at;
    int depth;
};

Stack addTray(Kitchen& kitchen, const Tray& tray);

/// Taps reach the station through an unseen box, which is returned, in place of its own sprite.
Node* addTouchArea(Station* station, Vec2 at, Vec2 scale, float rotation = 0);

struct TouchArea {
    Vec2 at;
    Vec2 scale;
    float rotation = 0;
};

/// A tray that is tapped through such a box.
Stack addTray(Kitchen& kitchen, const Tray& tray, const TouchArea& area);

struct HopLook {
    /// They hop in turn. A null one lets its turn pass.
    Sprites pieces;
    /// They swell with the tray.
    Sprites swelling;
    /// The seconds after the bounce in which another tap leaves the tray still.
    float pause = 0.05f;
    bool traySwells = true;
};

/// In place of the tap effect, for a row with `.squashes = false`: the tray bounces and its pieces hop.
void hopWhenTapped(Station* tray, HopLook look);

// Smoke

inline constexpr const char* kWhiteSmoke = "ITT1RSoupPotSmoke.plist";
inline constexpr const char* kBlackSmoke = "CTT1FryerSmokeBlack.plist";
/// What escapes from under a lid.
inline constexpr const char* kLidSteam = "POT1WSteamerClose.plist";

struct SmokeLook {
    Vec2 at;
    int depth = 0;
    const char* white = kWhiteSmoke;
    Phase whiteDuring = kUntilBurnt;
    const char* black = kBlackSmoke;
    /// The slot, unless another is given.
    Node* parent = nullptr;
};

/// White smoke over good food, black over burnt.
void showSmoke(Station* slot, const SmokeLook& look);

// Lids and liquids

struct LidLook {
    /// Where it comes from and goes to. It is built in its shut position.
    Vec2 openAt;
    float openAngle = 0;
    float openScale = 1;
    Timing shutsAfter{0};
    Timing shutsIn{0};
    /// It is seen open until it shuts.
    bool waitsInView = false;
    float opensIn = 0;
    const char* openSound = "";
    /// Only for this dish, if the slot cooks several.
    int dish = 0;
};

/// The lid is on while the slot cooks, and out of sight otherwise.
void showLid(Station* slot, Node* lid, const LidLook& look);

struct RiseLook {
    /// The liquid at its full height, which is also its stencil.
    const char* picture;
    Vec2 at;
    /// From where it rises.
    Vec2 emptyOffset;
    Timing after{0};
    Timing lasting{1};
    int depth = 0;
};

/// Liquid rises in the glass behind a stencil, and stays until it is taken. Returns the liquid.
Sprite* showRise(Station* glass, const RiseLook& look);

/// The fat leaps up as the food goes in, and has settled when it is half done.
void showSplash(Station* slot, Node* splash);

// Motions

/// Frames 0 to `last`, ten a second, for ever.
Action film(const char* pattern, int last);
/// The food's raw and cooked layers are films. Call it after `showFood`.
void filmFood(Station* slot, int dish, Food* food, const char* rawPattern, const char* cookedPattern, int last);
/// Food on the boil: for ever `reach` points to the right and back, up and back.
Action simmer(float reach = 0.5f);
/// Food in hot fat: for ever 3 degrees round and back, each turn lasting `seconds` and up to as long again.
Action sizzle(float seconds);

} // namespace quillan
