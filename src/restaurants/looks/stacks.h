#pragma once

// Stations made of numbered layers, and how they answer a tap.

#include "restaurants/looks/layers.h"
#include "restaurants/looks/motions.h"
#include "restaurants/shared/station.h"

namespace quillan {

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
/// A stack whose pictures count from 1: the station is layer 1, and layers 2 to `last` are centred on it.
Stack addStackFromOne(Kitchen& kitchen, int identity, const char* pattern, int last, const Placement& placement,
                      bool open);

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

/// The chef passes in front of the tick marks of the dustbin, the storage plates and these other stations.
void drawTicksBehindChef(Kitchen& kitchen, std::initializer_list<int> identities = {});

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

struct PulseLook {
    /// They move in turn, `gap` seconds apart, the first after `wait`. A null one lets its turn pass.
    Sprites pieces;
    Action motion = bump({1.1, 1.1});
    float gap = 0.1f;
    float wait = 0;
    /// The seconds after a tap in which another leaves them still.
    float pause = 0;
};

/// In place of the tap effect: the pieces move in turn, unless the tray itself still moves from a tap before. A tray
/// that also bounces takes this look first, so that both find it at rest.
void pulseWhenTapped(Station* tray, PulseLook look);

/// The pieces on a plate jump one after another whenever it is used, the first after `wait` seconds.
void hopInTurn(Station* plate, Sprites pieces, float wait = 0);

} // namespace quillan
