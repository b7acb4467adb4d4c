/*
 * Shows food going from raw to cooked to burnt by fading two layers in over the raw picture. Looks
 * are attached once, when the station is built, and from then on the station's events drive them.
 * Where a slot cooks several dishes, the dish number keeps the pieces of the others still. The
 * last two functions add the fat around the food.
 */
#include "restaurants/looks/food.h"

namespace quillan {
namespace {

// A fade that is still running would go on changing the opacity, so it is stopped first.
void setOpacityAtOnce(Node* node, int opacity) {
    node->stopActions();
    node->setOpacity(opacity);
}

void showPiece(Station* slot, Food* piece, const FoodLook& look) {
    Sprite* cooked = piece->cookedLayer();
    Sprite* burnt = piece->burntLayer();
    animate(slot, {.from = Event::Started, .dish = look.dish}, cooked,
            [from = look.brownsFrom, until = look.brownsUntil](float seconds) {
                // The fade lasts from one time to the other: with 2 and 8 seconds it waits 2 and
                // then takes 6. `brownsUntil` must not come before `brownsFrom`.
                return later(from.of(seconds), act::fadeIn(until.of(seconds) - from.of(seconds)));
            });
    const Phase burning{Event::Burning, Event::Saved, look.dish};
    // The burnt layer darkens slowly while the food is burning. Saving the food clears it at once,
    // however far it had come.
    during(
        slot, burning, [burnt](const Cooking& cooking) { burnt->run(act::fadeIn(cooking.burnSeconds)); },
        [burnt] { setOpacityAtOnce(burnt, 0); });
    during(
        slot, {Event::Burnt, Event::Saved, look.dish}, [burnt](const Cooking&) { setOpacityAtOnce(burnt, 255); },
        [burnt] { setOpacityAtOnce(burnt, 0); });
}

} // namespace

Food::Food(std::string_view raw, std::string_view cooked, std::string_view burnt)
    : Sprite(raw), cooked_(addCentred(this, cooked)), burnt_(addCentred(this, burnt)) {
    cooked_->setOpacity(0);
    burnt_->setOpacity(0);
    hide();
}

Food* addFood(Node* parent, const char* pattern, int raw, Placement placement) {
    placement.at = placement.at.value_or(parent->centre());
    Food* food = parent->add<Food>(placement, format(pattern, raw), format(pattern, raw + 1), format(pattern, raw + 2));
    // The two layers are sprites of their own, so they are flipped along with the raw picture to
    // keep matching it.
    food->cookedLayer()->setFlipX(placement.flipX);
    food->burntLayer()->setFlipX(placement.flipX);
    return food;
}

std::vector<Food*> addFoodPieces(Node* parent, const char* pattern, int count, Placement placement) {
    placement.at = placement.at.value_or(parent->centre());
    std::vector<Food*> pieces;
    for (int piece = 0; piece < count; ++piece)
        pieces.push_back(parent->add<Food>(placement, format(pattern, piece, 0), format(pattern, piece, 1),
                                           format(pattern, piece, 2)));
    return pieces;
}

void showFood(Station* slot, FoodLook look) {
    for (int index = 0; Food * piece : look.pieces) {
        // The index tells a shared motion which piece it moves. Without a motion the piece is only
        // shown, which it needs because it starts out hidden.
        animate(slot, {.from = Event::Started, .dish = look.dish}, piece,
                [motion = look.motion, index](float seconds) { return motion ? motion(index, seconds) : act::show(); });
        showPiece(slot, piece, look);
        ++index;
    }
}

void filmFood(Station* slot, int dish, Food* food, const char* rawPattern, const char* cookedPattern, int last) {
    slot->on(Event::Started, [=](const Cooking& cooking) {
        // The event comes for every dish that the slot cooks, so the others are turned away here.
        if (cooking.dish != dish)
            return;
        food->run(film(rawPattern, last));
        food->cookedLayer()->run(film(cookedPattern, last));
    });
}

void showSplash(Station* slot, Node* splash) {
    slot->on(Event::Started, [splash](const Cooking& cooking) {
        splash->setOpacity(255);
        splash->run(act::fadeOut(0.5f * cooking.seconds));
    });
}

void spitAtFirst(Station* pan, float share, ParticleSystem* bubbles) {
    emit(pan, kWhileCooking, bubbles);
    // The phase alone would let the bubbles run for the whole cook time. This timer cuts them off
    // earlier: a share of 0.6 stops them after 3 of 5 seconds.
    pan->on(Event::Started,
            [=](const Cooking& cooking) { bubbles->after(share * cooking.seconds, [bubbles] { bubbles->stop(); }); });
}

} // namespace quillan
