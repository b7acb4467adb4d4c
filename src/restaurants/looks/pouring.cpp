/*
 * Moves the jug by listening to two kinds of event. Loading at a glass swings it there, so that it
 * arrives as `travel` runs out, and Emptied at the jug sends it home. Call `showPour` while the
 * mover is at its stand, because home is read then.
 */
#include "restaurants/looks/pouring.h"

#include <algorithm>

namespace quillan {

using namespace act;

void showPour(Station* jug, const PourLook& look) {
    Node* mover = look.mover;
    Node* resting = look.resting;

    for (const auto& [glass, at, standIn] : look.stops) {
        glass->on(Event::Loading, [mover, resting, at, tilt = look.tilt,
                                   atOnce = look.liftsAtOnce](const Cooking& pour) {
            // For a pour of 3 seconds with a travel of 0.2, the swing is 0.2 and the wait before
            // it 0. The cap keeps that wait from going below zero.
            const float swing = std::min(0.1f * pour.seconds, pour.travel);
            const auto lift = [mover, resting] {
                mover->show();
                if (resting)
                    resting->hide();
            };
            mover->stopActions();
            if (atOnce)
                lift();
            mover->run(later(pour.travel - swing, together({call(lift), rotateTo(swing, tilt), moveTo(swing, at)})));
        });
        if (!standIn)
            continue;
        reveal(glass, kWhileCooking, standIn);
        // Shown again at the end, so that it can be seen travelling on.
        during(
            glass, kWhileCooking, [mover](const Cooking&) { mover->hide(); }, [mover] { mover->show(); });
    }

    const Action goHome =
        together({rotateTo(look.returnSeconds, mover->rotation()), moveTo(look.returnSeconds, mover->position())});
    jug->on(Event::Emptied, [mover, resting, goHome, staysVisible = mover->isVisible()] {
        mover->stopActions();
        mover->run(sequence({goHome, call([=] {
                                 mover->setVisible(staysVisible);
                                 if (resting)
                                     resting->show();
                             })}));
    });
}

} // namespace quillan
