/*
 * Asks the player to confirm a change of difficulty, with a text chosen from the mode at the time
 * the popup is built. It changes no setting itself: select() passes the request to the parent and
 * then closes.
 */
#include "menus/difficulty_popup.h"

#include "records/difficulty.h"

namespace quillan {

// Its buttons stand at (462, 240) and (690, 237) on the screen.
DifficultyPopup::DifficultyPopup()
    : QuestionPopup(/*swallows=*/false,
                    {.titleAt = {255, 322}, .messageAt = {257, 205}, .leftAt = {141.5f, 78}, .rightAt = {369.5f, 75}}) {
    if (DifficultyMode == kEasyMode)
        addQuestion("HARD MODE", 45, "You've Selected Hard Mode. Level Targets Will Be Hard.");
    else
        addQuestion("EASY MODE", 45, "You've Selected Easy Mode. Level Targets Will Be Easier.");
    addCloseCorner();
    closeOnTap(addLeftAnswer("Cancel"));
    onTap(addRightAnswer("Select"), [this] { select(); });
}

void DifficultyPopup::select() {
    // The owner must be the direct parent; under any other node, "Select" merely closes the popup.
    if (auto* owner = dynamic_cast<DifficultyOwner*>(parent()))
        owner->ModeChange();
    lockThen(0.3f, [this] { close(); });
}

} // namespace quillan
