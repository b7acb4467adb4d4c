/*
 * Moves lids and swings doors in step with a slot's phases. A lid travels between an open pose and
 * its shut one, while a door only changes its picture and makes a sound.
 */
#include "restaurants/looks/covers.h"

#include "engine/audio.h"

namespace quillan {

using namespace act;

namespace {

Action takePose(float seconds, Vec2 at, float angle, float scale) {
    return together({glide(seconds, at, angle), scaleTo(seconds, scale)});
}

} // namespace

void showLid(Station* slot, Node* lid, const LidLook& look) {
    lid->hide();
    // The shut position and angle are read now, before the lid first moves, so it has to be in
    // place before this call. The shut scale is taken to be 1. Later cooking always starts from
    // the open pose, even if the lid was still on its way out.
    const auto shut = [lid, look, at = lid->position(), angle = lid->rotation()](const Cooking& cooking) {
        lid->stopActions();
        lid->setPosition(look.openAt);
        lid->setRotation(look.openAngle);
        lid->setScale(look.openScale);
        lid->setVisible(look.waitsInView);
        lid->run(sequence({delay(look.shutsAfter.of(cooking.seconds)), show(),
                           takePose(look.shutsIn.of(cooking.seconds), at, angle, 1)}));
    };
    const auto open = [lid, look] {
        audio().playEffect(look.openSound);
        lid->stopActions();
        lid->run(sequence({takePose(look.opensIn, look.openAt, look.openAngle, look.openScale), hide()}));
    };
    during(slot, {Event::Started, Event::Cooked, look.dish}, shut, open);
}

void showDoor(Station* oven, Phase phase, Sprite* door, std::string shut, const char* sound) {
    const auto swing = [sound] { audio().playEffect(sound); };
    swapPicture(oven, phase, door, std::move(shut));
    during(
        oven, phase, [swing](const Cooking&) { swing(); }, swing);
}

} // namespace quillan
