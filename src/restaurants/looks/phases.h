#pragma once

// Ties a look to a stretch of a slot's life. Anything else is a listener of the kitchen's own.

#include "restaurants/looks/motions.h"
#include "restaurants/shared/appliance.h"

namespace quillan {

/// A stretch of a slot's life. Emptying the slot ends every stretch.
struct Phase {
    Event from;
    Event until = Event::Emptied;
    /// Only for this dish, if one is given.
    int dish = 0;
    /// It begins this long after its event.
    Timing after{0};
};

inline constexpr Phase kWhileCooking{Event::Started, Event::Cooked};
inline constexpr Phase kWhileFull{Event::Started};
inline constexpr Phase kWhileReady{Event::Cooked};
/// White smoke, and the black that follows it.
inline constexpr Phase kUntilBurnt{Event::Started, Event::Burnt};
inline constexpr Phase kWhileBurning{Event::Burning, Event::Saved};
inline constexpr Phase kWhileBurnt{Event::Burnt, Event::Saved};

/// Builds an animation for a cook time, in seconds.
using Motion = std::function<Action(float cookSeconds)>;

/// Calls `begin` and `end` at the ends of the phase.
void during(Station* slot, Phase phase, Station::Listener begin, std::function<void()> end);
/// The particles run during the phase.
void emit(Station* slot, Phase phase, ParticleSystem* particles);
/// The node is hidden except during the phase.
void reveal(Station* slot, Phase phase, Node* node);
/// The node moves during the phase, and is then put back as it was: place, scale, turn, opacity and visibility.
void animate(Station* slot, Phase phase, Node* node, Motion motion);
/// The sprite shows another picture during the phase.
void swapPicture(Station* slot, Phase phase, Sprite* sprite, std::string picture);
void playOn(Station* station, Event event, const char* sound);

} // namespace quillan
