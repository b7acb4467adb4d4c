/*
 * Plays one pour on behalf of several glasses, using a single bottle and a single glass. The real
 * glasses show only while they are ready. The first of them to start sets the bottle moving and
 * the last to fill sends it back, so a glass that joins in between does not restart the pour.
 */
#include "restaurants/looks/bottle_pour.h"

#include "core/game_actions.h"
#include "restaurants/looks/filling.h"

namespace quillan {
namespace {

using namespace act;

void setGlassVisible(const BottlePourLook& look, bool visible) {
    for (Sprite* layer : look.glass) {
        layer->stopActions();
        layer->setVisible(visible);
    }
}

void DrinkActionStart(const BottlePourLook& look, float seconds) {
    look.resting->hide();
    setGlassVisible(look, true);
    look.drink->hide();
    look.drink->setScale(1, 0.5f);

    // An empty function would throw when called, so a blank one stands in. The drink appears 0.7 +
    // 0.5 + 0.8 = 2 seconds after the stream starts, whatever the cook time.
    const Action fill = sequence({delay(0.7f), call(look.onSplash ? look.onSplash : [] {}), delay(0.5f),
                                  together({SoundAction(look.sound, look.soundLasts.of(seconds)),
                                            sequence({delay(0.8f), show(), scaleTo(look.rising.of(seconds), 1)})})});
    look.open->stopActions();
    look.open->show();
    look.open->run(sequence(
        {glide(0.1f * seconds, look.poursAt, look.tilt), call([stream = look.stream, drink = look.drink, fill] {
             stream->restart();
             drink->run(fill);
         })}));
}

void DrinkActionEnd(const BottlePourLook& look, float seconds) {
    look.stream->stop();
    look.bubbles->stop();
    // This also stops the layers' actions, so a fill that is still running ends here.
    setGlassVisible(look, false);
    look.open->stopActions();
    look.open->run(sequence(
        {glide(0.1f * seconds, look.standsAt, 0), hide(), call([resting = look.resting] { resting->show(); })}));
}

} // namespace

// The list must not be empty, because the first glass supplies the time for the bottle's way back.
void showBottlePour(const std::vector<Station*>& glasses, const BottlePourLook& look) {
    setGlassVisible(look, false);
    for (Station* glass : glasses) {
        reveal(glass, kWhileReady, glass);
        hopWhenReady(glass, 0.15f);
    }
    whileAnyFills(
        glasses, [look](const Cooking& drink) { DrinkActionStart(look, drink.seconds); },
        [look, first = glasses.front()] { DrinkActionEnd(look, first->cooking().seconds); });
}

} // namespace quillan
