#pragma once

// The ways in which things in a kitchen move.

#include "engine/actions.h"
#include "restaurants/looks/layers.h"

namespace quillan {

/// `least`, and up to `spread` more.
float vary(float least, float spread);
/// The action after a wait.
Action later(float seconds, const Action& action);
/// Each sprite that is at rest runs the action, `gap` seconds after the one before.
void runInTurn(const Sprites& sprites, float gap, const Action& action);

// Once

/// To a scale and back to 1.
Action bump(Vec2 scale, float secondsEachWay = 0.1f);
/// To a place and an angle at once.
Action glide(float seconds, Vec2 to, float angle);
/// Plays the frames once, in the given time.
Action playFilm(const char* pattern, int first, int last, float seconds);

// For ever

/// For ever through the scales, the moves or the turns, each step lasting `seconds` and up to `spread` more.
Action wobble(std::initializer_list<Vec2> scales, float seconds = 0.1f, float spread = 0.1f);
Action jitter(std::initializer_list<Vec2> moves, float seconds = 0.1f, float spread = 0.1f);
Action rock(std::initializer_list<float> turns, float seconds = 0.1f, float spread = 0.1f);
/// For ever down to an opacity and back up.
Action flicker(int opacity, float seconds, float spread = 0);
/// Frames 0 to `last`, ten a second, for ever.
Action film(const char* pattern, int last);

// Food in a hot pan, and ice in a glass

/// For ever that many points aslant and back, up and back, to the right and back, each move lasting `seconds` and up to
/// `spread` more.
Action tremble(float points, float seconds = 0.1f, float spread = 0.1f);
/// As `tremble`, tipping from side to side on the way.
Action stirFry(Vec2 reach);
/// Food on the boil: for ever `reach` points to the right and back, up and back.
Action simmer(float reach = 0.5f);
/// Food in hot fat: for ever two points to and fro, tipping by `degrees` on the way.
Action jiggle(float degrees = 0);
/// For ever that many degrees round and back, each turn lasting `seconds` and up to as long again.
Action teeter(float degrees, float seconds = 0.1f);
/// Food in hot fat teeters by 3 degrees.
Action sizzle(float seconds);
/// For ever up to one scale and back, then to the other and back.
Action heave(float first, float second);

} // namespace quillan
