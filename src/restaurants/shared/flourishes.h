#pragma once

// Small movements that many kitchens make.

#include "restaurants/shared/fittings.h"

namespace quillan {

/// The anchor of what stands on its position.
inline constexpr Vec2 kFoot{0.5, 0};

/// One picture at each of the points, placed alike otherwise.
Sprites addPieces(Node* parent, std::string_view picture, std::initializer_list<Vec2> points, Placement placement = {});
/// A stack whose pictures count from 1: the station is layer 1, and layers 2 to `last` are centred on it.
Stack addStackFromOne(Kitchen& kitchen, int identity, const char* pattern, int last, const Placement& placement,
                      bool open);
/// The chef passes in front of the tick marks of the dustbin, the storage plates and these other stations.
void drawTicksBehindChef(Kitchen& kitchen, std::initializer_list<int> identities = {});

/// The pieces on a plate jump one after another whenever it is used, the first after `wait` seconds.
void hopInTurn(Station* plate, Sprites pieces, float wait = 0);
/// A cup jumps when it is full.
void hopWhenReady(Station* cup, float seconds);
/// The contents grow from `empty` to their full size while the cup fills.
void showFilling(Station* cup, Node* contents, Vec2 empty = {1, 0});
/// Calls `begin` when one of the idle cups starts to fill, and `end` when the last of them is full.
void whileAnyFills(const std::vector<Station*>& cups, Station::Listener begin, std::function<void()> end);
/// The contents are out of sight until they spring up, `after` the filling has started.
void springUpWhenFilled(Station* cup, Node* contents, Timing after);
/// The door shows its `shut` picture during the phase, and is heard at both ends of it.
void showDoor(Station* oven, Phase phase, Sprite* door, std::string shut, const char* sound);
/// Food in hot fat: for ever two points to and fro, tipping by `degrees` on the way.
Action jiggle(float degrees = 0);
/// Plays the frames once, in the given time.
Action playFilm(const char* pattern, int first, int last, float seconds);

} // namespace quillan
