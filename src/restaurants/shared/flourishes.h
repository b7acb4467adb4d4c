#pragma once

// Small movements that many kitchens make.

#include "restaurants/shared/looks.h"

namespace quillan {

/// One picture at each of the points, placed alike otherwise.
Sprites addPieces(Node* parent, std::string_view picture, std::initializer_list<Vec2> points, Placement placement = {});
/// The pieces on a plate jump one after another whenever it is used, the first after `wait` seconds.
void hopInTurn(Station* plate, Sprites pieces, float wait = 0);
/// A cup jumps when it is full.
void hopWhenReady(Station* cup, float seconds);
/// The contents grow from `empty` to their full size while the cup fills.
void showFilling(Station* cup, Node* contents, Vec2 empty = {1, 0});
/// Plays the frames once, in the given time.
Action playFilm(const char* pattern, int first, int last, float seconds);

} // namespace quillan
