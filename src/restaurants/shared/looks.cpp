/*
 * Turns the events of a station into pictures and movement. during() is the base: it ties a begin
 * and an end to a phase and keeps a flag so that an end follows only a start. emit, reveal,
 * animate and swapPicture hand it their own pairs, and showFood and showPour combine these with
 * further listeners for whole dishes and jugs. Each call adds listeners that hold plain pointers,
 * so the nodes must live as long as the station can send events.
 */
#include "restaurants/shared/looks.h"

#include <algorithm>
#include <utility>

#include "engine/audio.h"

namespace quillan {
namespace {

/// What an animation may change of a node.
class RestingState {
public:
    // Reads the node at this moment, so it must be built while the node is at rest.
    explicit RestingState(Node* node)
        : node_(node), position_(node->position()), scale_(node->scaleX(), node->scaleY()), rotation_(node->rotation()),
          opacity_(node->opacity()), visible_(node->isVisible()) {}

    void operator()() const {
        // Comes first, or a running action would go on changing the values restored below.
        node_->stopActions();
        node_->setPosition(position_);
        node_->setScale(scale_.x, scale_.y);
        node_->setRotation(rotation_);
        node_->setOpacity(opacity_);
        node_->setVisible(visible_);
    }

private:
    Node* node_;
    Vec2 position_;
    Vec2 scale_;
    float rotation_;
    int opacity_;
    bool visible_;
};

void setOpacityAtOnce(Node* node, int opacity) {
    node->stopActions();
    node->setOpacity(opacity);
}

void showPiece(Station* slot, Food* piece, const FoodLook& look) {
    Sprite* cooked = piece->cookedLayer();
    Sprite* burnt = piece->burntLayer();
    // If the two timings come to 1 and 4 seconds, the fade waits 1 second and lasts 3, so `until`
    // must not come before `from`. The layer is still transparent here, and animate() returns it
    // to that before each fade.
    animate(slot, {.from = Event::Started, .dish = look.dish}, cooked,
            [from = look.brownsFrom, until = look.brownsUntil](float seconds) {
                return later(from.of(seconds), act::fadeIn(until.of(seconds) - from.of(seconds)));
            });
    const Phase burning{Event::Burning, Event::Saved, look.dish};
    during(
        slot, burning, [burnt](const Cooking& cooking) { burnt->run(act::fadeIn(cooking.burnSeconds)); },
        [burnt] { setOpacityAtOnce(burnt, 0); });
    // Burnt does not end the burning phase above; this one cuts its fade short and sets full
    // opacity. On Saved, each of the two that has begun makes the layer transparent again.
    during(
        slot, {Event::Burnt, Event::Saved, look.dish}, [burnt](const Cooking&) { setOpacityAtOnce(burnt, 255); },
        [burnt] { setOpacityAtOnce(burnt, 0); });
}

} // namespace

void during(Station* slot, Phase phase, Station::Listener begin, std::function<void()> end) {
    // Shared by the listeners below. The wait runs on a node of its own, so that ending the phase can cancel it.
    const auto active = std::make_shared<bool>(false);
    // The 1 is a trial cook time that only shows whether there is a delay. The real delay is
    // worked out at the start, from the real cook time.
    Node* wait = phase.after.of(1) > 0 ? slot->add<Node>({}) : nullptr;

    const Station::Listener start = [=](const Cooking& cooking) {
        // Another dish leaves the flag unset, so the end of its cooking does not call `end`.
        if (phase.dish && phase.dish != cooking.dish)
            return;
        *active = true;
        if (wait)
            wait->after(phase.after.of(cooking.seconds), [begin, cooking] { begin(cooking); });
        else
            begin(cooking);
    };
    const std::function<void()> finish = [=] {
        if (wait)
            wait->stopActions();
        // Clearing the flag makes a second ending event harmless. The flag is set before the wait,
        // so a phase cut short while waiting calls `end` without `begin`, and `end` must tolerate
        // that.
        if (std::exchange(*active, false))
            end();
    };

    slot->on(phase.from, start);
    slot->on(phase.until, finish);
    // Keeps `finish` from being registered twice, and a phase that starts at Emptied from ending
    // on the same event.
    if (phase.until != Event::Emptied && phase.from != Event::Emptied)
        slot->on(Event::Emptied, finish);
    // What burning ended comes back when the food is saved.
    if (phase.until == Event::Burnt || phase.until == Event::Burning)
        slot->on(Event::Saved, start);
}

void emit(Station* slot, Phase phase, ParticleSystem* particles) {
    during(
        slot, phase, [particles](const Cooking&) { particles->restart(); }, [particles] { particles->stop(); });
}

void reveal(Station* slot, Phase phase, Node* node) {
    // Needed now, because `end` does not run before a first start.
    node->hide();
    during(
        slot, phase, [node](const Cooking&) { node->show(); }, [node] { node->hide(); });
}

void animate(Station* slot, Phase phase, Node* node, Motion motion) {
    const RestingState putBack(node);
    during(
        slot, phase,
        [=](const Cooking& cooking) {
            // A start that follows another without an end between them begins from rest, not from
            // where the last motion had got to.
            putBack();
            node->show();
            node->run(motion(cooking.seconds));
        },
        putBack);
}

void swapPicture(Station* slot, Phase phase, Sprite* sprite, std::string picture) {
    during(
        slot, phase, [=](const Cooking&) { sprite->setTexture(picture); },
        [sprite, usual = std::string(sprite->pictureName())] { sprite->setTexture(usual); });
}

void playOn(Station* station, Event event, const char* sound) {
    // Only the pointer is kept, so the name must outlive the listener, as a literal does.
    station->on(event, [sound] { audio().playEffect(sound); });
}

Food::Food(std::string_view raw, std::string_view cooked, std::string_view burnt)
    : Sprite(raw), cooked_(addCentred(this, cooked)), burnt_(addCentred(this, burnt)) {
    // The layers are made transparent, since their fades work on opacity, while hide() below hides
    // the piece itself until its motion starts.
    cooked_->setOpacity(0);
    burnt_->setOpacity(0);
    hide();
}

Food* addFood(Node* parent, const char* pattern, int raw, Placement placement) {
    placement.at = placement.at.value_or(parent->centre());
    Food* food = parent->add<Food>(placement, format(pattern, raw), format(pattern, raw + 1), format(pattern, raw + 2));
    // Repeats the placement's flip on both layers, so that they match the raw picture beneath.
    food->cookedLayer()->setFlipX(placement.flipX);
    food->burntLayer()->setFlipX(placement.flipX);
    return food;
}

std::vector<Food*> addFoodPieces(Node* parent, const char* pattern, int count, Placement placement) {
    placement.at = placement.at.value_or(parent->centre());
    std::vector<Food*> pieces;
    // The pattern takes two numbers here, where addFood's takes one: piece 1 uses (1, 0), (1, 1)
    // and (1, 2).
    for (int piece = 0; piece < count; ++piece)
        pieces.push_back(parent->add<Food>(placement, format(pattern, piece, 0), format(pattern, piece, 1),
                                           format(pattern, piece, 2)));
    return pieces;
}

void showFood(Station* slot, FoodLook look) {
    for (int index = 0; Food * piece : look.pieces) {
        // The piece is still hidden at this point, so the return to rest hides it again when the
        // slot is emptied.
        animate(slot, {.from = Event::Started, .dish = look.dish}, piece,
                [motion = look.motion, index](float seconds) { return motion ? motion(index, seconds) : act::show(); });
        showPiece(slot, piece, look);
        ++index;
    }
}

void showPour(Station* jug, const PourLook& look) {
    using namespace act;
    Node* mover = look.mover;
    Node* resting = look.resting;

    for (const auto& [glass, at, standIn] : look.stops) {
        glass->on(Event::Loading, [mover, resting, at, tilt = look.tilt](const Cooking& pour) {
            // A tenth of the pour, but no more than the travel time, so that the mover arrives
            // just as the travel ends. With 0.3 seconds of travel, a 2-second pour waits 0.1 and
            // swings for 0.2, while a 5-second pour swings for the whole 0.3.
            const float swing = std::min(0.1f * pour.seconds, pour.travel);
            const Action lift = call([mover, resting] {
                mover->show();
                if (resting)
                    resting->hide();
            });
            // Cancels a flight home or to the glass before, which would pull against this one.
            mover->stopActions();
            mover->run(later(pour.travel - swing, together({lift, rotateTo(swing, tilt), moveTo(swing, at)})));
        });
        if (!standIn)
            continue;
        reveal(glass, kWhileCooking, standIn);
        during(
            glass, kWhileCooking, [mover](const Cooking&) { mover->hide(); }, [mover] { mover->show(); });
    }

    const Action goHome =
        together({rotateTo(look.returnSeconds, mover->rotation()), moveTo(look.returnSeconds, mover->position())});
    jug->on(Event::Emptied, [mover, resting, goHome, staysVisible = mover->isVisible()] {
        mover->stopActions();
        // The resting picture returns only after the flight, so that the jug is not seen in two
        // places.
        mover->run(sequence({goHome, call([=] {
                                 mover->setVisible(staysVisible);
                                 if (resting)
                                     resting->show();
                             })}));
    });
}

} // namespace quillan
