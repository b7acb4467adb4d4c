/*
 * Turns the events of a slot into paired calls at the beginning and end of a phase. `during` holds
 * the logic, and the other looks mostly supply what to do at either end. Looks that restore
 * something record it when they are set up, so the node must be in its resting state by then.
 */
#include "restaurants/looks/phases.h"

#include <utility>

#include "engine/audio.h"

namespace quillan {
namespace {

/// What an animation may change of a node.
class RestingState {
public:
    explicit RestingState(Node* node)
        : node_(node), position_(node->position()), scale_(node->scaleX(), node->scaleY()), rotation_(node->rotation()),
          opacity_(node->opacity()), visible_(node->isVisible()) {}

    void operator()() const {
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

} // namespace

void during(Station* slot, Phase phase, Station::Listener begin, std::function<void()> end) {
    // Shared by the listeners below. The wait runs on a node of its own, so that ending the phase can cancel it.
    const auto active = std::make_shared<bool>(false);
    // The cook time of one second is only a probe for whether the phase has a lag at all.
    Node* wait = phase.after.of(1) > 0 ? slot->add<Node>({}) : nullptr;

    const Station::Listener start = [=](const Cooking& cooking) {
        if (phase.dish && phase.dish != cooking.dish)
            return;
        *active = true;
        if (wait)
            wait->after(phase.after.of(cooking.seconds), [begin, cooking] { begin(cooking); });
        else
            begin(cooking);
    };
    // The flag goes up before the lag has passed, so a phase cut short during its lag gets an
    // `end` without a `begin`.
    const std::function<void()> finish = [=] {
        if (wait)
            wait->stopActions();
        // Lets one `end` through: after Cooked has ended a phase, Emptied finds the flag down and
        // does nothing.
        if (std::exchange(*active, false))
            end();
    };

    slot->on(phase.from, start);
    slot->on(phase.until, finish);
    // A phase that begins with Emptied would otherwise be ended by the very event that starts it.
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
    node->hide();
    during(
        slot, phase, [node](const Cooking&) { node->show(); }, [node] { node->hide(); });
}

void animate(Station* slot, Phase phase, Node* node, Motion motion) {
    const RestingState putBack(node);
    during(
        slot, phase,
        [=](const Cooking& cooking) {
            // From rest each time, since `start` can come again before any end. `show` has to
            // follow, as this may hide the node.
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
    station->on(event, [sound] { audio().playEffect(sound); });
}

} // namespace quillan
