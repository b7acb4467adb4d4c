#pragma once

// What kitchens are drawn and animated with.

#include "core/ms_sprite.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/particles.h"

namespace quillan {

using Sprites = std::vector<Sprite*>;

/// A child in the middle of its parent.
Sprite* addCentred(Node* parent, std::string_view picture, int depth = 0);
/// The pictures that `pattern` forms with `first` to `last`, as children at one place: the parent's middle unless the
/// placement names another.
Sprites addLayers(Node* parent, const char* pattern, int first, int last, Placement placement = {});
/// A sprite that plays the frames for ever.
Sprite* addFilm(Node* parent, const char* pattern, int first, int last, float secondsPerFrame,
                const Placement& placement);
/// Stopped, until something restarts it.
ParticleSystem* addParticles(Node* parent, std::string_view name, Vec2 at, int depth = 0);
/// Sparkles on a station the first time ever that it is seen under that name.
void sparkleOnce(Node* station, const std::string& name);

/// `least`, and up to `spread` more.
float vary(float least, float spread);
/// For ever through the scales, the moves or the turns, each step lasting `seconds` and up to `spread` more.
Action wobble(std::initializer_list<Vec2> scales, float seconds = 0.1f, float spread = 0.1f);
Action jitter(std::initializer_list<Vec2> moves, float seconds = 0.1f, float spread = 0.1f);
Action rock(std::initializer_list<float> turns, float seconds = 0.1f, float spread = 0.1f);
/// For ever down to an opacity and back up.
Action flicker(int opacity, float seconds, float spread = 0);
/// To a scale and back to 1.
Action bump(Vec2 scale, float secondsEachWay = 0.1f);
/// The action after a wait.
Action later(float seconds, const Action& action);
/// Each sprite that is at rest runs the action, `gap` seconds after the one before.
void runInTurn(const Sprites& sprites, float gap, const Action& action);

} // namespace quillan
