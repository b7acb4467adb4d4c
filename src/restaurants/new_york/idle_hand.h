#pragma once

#include "engine/sprite.h"

namespace quillan {

class Character;
class Kitchen;
class Service;
class Station;

namespace new_york {

/// In the first levels, points at a useful station when the player hesitates or keeps going wrong.
class IdleHand : public Sprite {
public:
    IdleHand(Kitchen& kitchen, const Service& service);

    /// The player has touched the screen.
    void postpone();
    void countWrongMove();
    void onTapped(const Station& station);

private:
    void checkIn(float seconds);
    void checkIdleHint();
    void adviseCooking(int dish);
    void adviseFullHand();
    bool isOrdered(int dish) const;

    /// The first open station of `count` from `first` on that fits, or null.
    Station* find(int first, int count, bool (*fits)(const Station&)) const;
    /// These return whether there was one to point at.
    bool pointAt(const Station* station, float lift = 0);
    bool pointAt(int identity, float lift = 0);
    void ShowIdleHint(Vec2 point);
    void HideIdleHint();

    Kitchen& kitchen_;
    const Service& service_;
    int targetStep_ = 0;
    int wrongMoves_ = 0;
};

} // namespace new_york
} // namespace quillan
