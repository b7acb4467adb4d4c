#pragma once

#include "restaurants/shared/station.h"

namespace quillan {

/// A time as a share of the cook time, plus seconds.
struct Timing {
    float share = 1;
    float plus = 0;

    constexpr float of(float cookSeconds) const { return share * cookSeconds + plus; }
};

/// A sound that lasts as long as the cooking does, or a part of it.
struct CookingSound {
    const char* name = "";
    Timing after{0};
    Timing lasting{1};
    bool loops = false;
};

/// The share of the cook time that passes before most cookers are heard.
inline constexpr float kSoundLag = 0.05f;

/// A sound from that share of the cook time to its end.
constexpr CookingSound soundFrom(float share, const char* name) {
    return {name, {share}, {1 - share}};
}

/// A dish's cook time at this moment: the booster and walk-throughs shorten it.
float cookTime(int dish);
/// In whole seconds.
float burnTime(int machine);

enum class Readiness {
    Ready,
    HandFull,
    NotReady,
    /// The chef leaves it as it is, without a protest.
    LeftAlone,
};

/// The rules of a group of stations. restaurants/stations holds the kinds that the kitchens are built from.
class Appliance {
public:
    explicit Appliance(Kitchen& kitchen) : kitchen_(kitchen) {}
    virtual ~Appliance() = default;

    /// The station that a tap on `tapped` is taken to mean; null to drop the tap.
    virtual Station* aim(Station& tapped) const { return &tapped; }
    /// Whether the chef can do anything there. By default she picks up from a slot, and other stations are ready
    /// unless they are busy.
    virtual Readiness check(const Station& station) const;
    /// The effect of a tap on a ready station. Returns whether there was one.
    virtual bool act(Station& station) = 0;
    /// The shop has opened: start what works by itself. Harmless when called again.
    virtual void open() {}

protected:
    Readiness checkPickUp(const Station& station) const;
    /// Puts the slot's food into the chef's hand and empties the slot.
    void pickUp(Station& slot, const char* sound);

    Kitchen& kitchen_;
};

/// Null when none is.
Station* firstFree(const std::vector<Station*>& slots);
std::vector<Station*> allFree(const std::vector<Station*>& slots);

} // namespace quillan
