/*
 * Holds the state of the lessons: flags in memory, which clearTutorialState ends together, and one
 * stored flag that says the guided first play is over. The queries combine stored records with the
 * running restaurant.
 */
#include "play/tutorial_state.h"

#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "records/lessons.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr const char* kFirstPlayOverKey = "isFirstTimeRedirectPlay";

} // namespace

std::vector<int> isComboHintRecipe;

void clearTutorialState() {
    isDustbinHint = isPatienceHint = isTargetHint = isChefHandHint = isCandyHint = false;
    isComboHint = isComboHintStart = false;
    // Dishes left here would still be listed when the combo lesson runs again.
    isComboHintRecipe.clear();
}

bool isFirstPlayOver() {
    return store().getBool(kFirstPlayOverKey);
}

void setFirstPlayOver() {
    store().setBool(kFirstPlayOverKey, true);
    store().flush();
}

bool isFirstPlayRunning() {
    return runningOrFirstRestaurant().isTutorial && !isFirstPlayOver();
}

bool isPatienceLessonDue() {
    return runningOrFirstRestaurant().isTutorial && WhichLevel == kPatienceLessonLevel &&
           !isLessonSeen(Lesson::Patience);
}

} // namespace quillan
