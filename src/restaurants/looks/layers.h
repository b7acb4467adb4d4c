#pragma once

// The pictures and particles that a kitchen is put together from.

#include "core/anchors.h"
#include "core/ms_sprite.h"
#include "core/tap_effects.h"
#include "engine/format.h"
#include "engine/particles.h"

namespace quillan {

using Sprites = std::vector<Sprite*>;

/// A child in the middle of its parent.
Sprite* addCentred(Node* parent, std::string_view picture, int depth = 0);
/// The pictures that `pattern` forms with `first` to `last`, as children at one place: the parent's middle unless the
/// placement names another.
Sprites addLayers(Node* parent, const char* pattern, int first, int last, Placement placement = {});
/// One picture at each of the points, placed alike otherwise.
Sprites addPieces(Node* parent, std::string_view picture, std::initializer_list<Vec2> points, Placement placement = {});
/// A sprite that plays the frames for ever.
Sprite* addFilm(Node* parent, const char* pattern, int first, int last, float secondsPerFrame,
                const Placement& placement);
/// Stopped, until something restarts it.
ParticleSystem* addParticles(Node* parent, std::string_view name, Vec2 at, int depth = 0);
/// Sparkles on a station the first time ever that it is seen under that name.
void sparkleOnce(Node* station, const std::string& name);

} // namespace quillan
