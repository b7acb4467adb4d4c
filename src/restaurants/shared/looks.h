#pragma once

// The usual ways in which a station shows what happens at it. Anything else is a listener of the kitchen's own.

#include "restaurants/shared/appliance.h"
#include "restaurants/shared/scenery.h"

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

/// A piece of food: its raw picture, over which a cooked and then a burnt one fade in. It starts out hidden.
class Food : public Sprite {
public:
    Food(std::string_view raw, std::string_view cooked, std::string_view burnt);

    Sprite* cookedLayer() const { return cooked_; }
    Sprite* burntLayer() const { return burnt_; }

private:
    Sprite* cooked_;
    Sprite* burnt_;
};

/// Food whose three pictures `pattern` forms with `raw` and the next two numbers. It lies in the parent's middle unless
/// the placement names another place.
Food* addFood(Node* parent, const char* pattern, int raw, Placement placement = {});
/// Pieces 0 to `count` - 1, whose pictures `pattern` forms with the piece and the layer, 0 to 2.
std::vector<Food*> addFoodPieces(Node* parent, const char* pattern, int count, Placement placement = {});

struct FoodLook {
    std::vector<Food*> pieces;
    /// Only for this dish, if the slot cooks several.
    int dish = 0;
    /// When the cooked picture begins and ends to fade in.
    Timing brownsFrom{0};
    Timing brownsUntil{1};
    /// What each piece does from the start until it is taken.
    std::function<Action(int piece, float cookSeconds)> motion;
};

/// The food appears, browns, burns and goes with the slot's.
void showFood(Station* slot, FoodLook look);

/// A jug or a ladle that leaves its stand and visits the glasses.
struct PourLook {
    /// The sprite that travels. It goes back to where it is now, and is hidden there if it is hidden now.
    Node* mover;
    /// Hidden meanwhile, if there is one.
    Node* resting = nullptr;
    /// The angle at which it pours.
    float tilt = 0;
    float returnSeconds = 0.1f;

    struct Stop {
        Station* glass;
        Vec2 at;
        /// Takes the mover's place while it pours into this glass, if there is one.
        Node* standIn = nullptr;
    };
    std::vector<Stop> stops;
};

void showPour(Station* jug, const PourLook& look);

} // namespace quillan
