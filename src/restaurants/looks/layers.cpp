/*
 * Small builders that put sprites, films and particles on a parent node. Where a placement names
 * no position, layers and films go to the parent's centre.
 */
#include "restaurants/looks/layers.h"

#include "engine/actions.h"
#include "play/station_unlocks.h"

namespace quillan {

Sprite* addCentred(Node* parent, std::string_view picture, int depth) {
    return addSprite(parent, picture, parent->centre(), depth);
}

Sprites addLayers(Node* parent, const char* pattern, int first, int last, Placement placement) {
    placement.at = placement.at.value_or(parent->centre());
    Sprites layers;
    for (const std::string& picture : act::frames(pattern, first, last))
        layers.push_back(addSprite(parent, picture, placement));
    return layers;
}

Sprites addPieces(Node* parent, std::string_view picture, std::initializer_list<Vec2> points, Placement placement) {
    Sprites pieces;
    for (Vec2 point : points) {
        // Each point replaces the position in the placement, while its other settings hold for all
        // the pieces.
        placement.at = point;
        pieces.push_back(addSprite(parent, picture, placement));
    }
    return pieces;
}

Sprite* addFilm(Node* parent, const char* pattern, int first, int last, float secondsPerFrame,
                const Placement& placement) {
    // Asking for the first picture alone gives exactly one sprite, which then runs through all the
    // frames for ever. Both ends count: 0 to 30 at 0.1 seconds is a loop of 3.1 seconds.
    Sprite* film = addLayers(parent, pattern, first, first, placement).front();
    film->run(act::forever(act::animate(act::frames(pattern, first, last), secondsPerFrame)));
    return film;
}

ParticleSystem* addParticles(Node* parent, std::string_view name, Vec2 at, int depth) {
    // The particles start out stopped, so nothing is seen until a caller starts them, for example
    // through a phase.
    return parent->add<ParticleSystem>({.at = at, .depth = depth}, name, ParticleSystem::Start::Stopped);
}

void sparkleOnce(Node* station, const std::string& name) {
    if (isAvailUnlockParticleFor(name))
        addBurst(station, "unlockParticle.plist", station->centre(), 10);
}

} // namespace quillan
