/*
 * Asks whether to reset the running restaurant, and on the left answer resets it and goes to the
 * world map.
 */
#include "menus/reset_screen.h"

#include "core/navigation.h"
#include "core/restaurant_reset.h"
#include "records/running.h"

namespace quillan {

ResetScreen::ResetScreen()
    : QuestionPopup(/*swallows=*/false,
                    {.titleAt = {260, 319}, .messageAt = {251, 201}, .leftAt = {137, 63}, .rightAt = {371, 61}}) {
    addQuestion("RESET", 60, "Your All Progress In This Truck Will Be Lost. Do You Really Want To Reset?");
    addCloseCorner();
    closeOnTap(addRightAnswer("Nope!"));
    onTap(addLeftAnswer("Sure!"), [this] { reset(); }, {.delay = 0.4f});
}

void ResetScreen::reset() {
    // Done before the wait, so the reset is over when the world map is asked for.
    ResetTruck(RunningCountry, RunningTruck);
    lockThen(0.2f, [] { navigation.worldMap.go(); });
}

} // namespace quillan
