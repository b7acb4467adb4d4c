#include "menus/difficulty_popup.h"

#include "records/difficulty.h"

namespace quillan {

DifficultyPopup::DifficultyPopup() : QuestionPopup(/*swallows=*/false) {
    if (DifficultyMode == kEasyMode)
        addQuestion("HARD MODE", 45, "You've Selected Hard Mode. Level Targets Will Be Hard.");
    else
        addQuestion("EASY MODE", 45, "You've Selected Easy Mode. Level Targets Will Be Easier.");
    addCloseCorner();
    closeOnTap(addLeftAnswer("Cancel"));
    onTap(addRightAnswer("Select"), [this] { select(); });
}

void DifficultyPopup::select() {
    if (auto* owner = dynamic_cast<DifficultyOwner*>(parent()))
        owner->ModeChange();
    lockThen(0.3f, [this] { close(); });
}

} // namespace quillan
