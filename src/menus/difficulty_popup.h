#pragma once

#include "menus/question_popup.h"

namespace quillan {

/// A screen that shows the difficulty and opens the popup as its child.
class DifficultyOwner {
public:
    /// Switches to the other mode, stores it and shows it.
    virtual void ModeChange() = 0;

protected:
    ~DifficultyOwner() = default;
};

/// Proposes the mode that is not the current one. "Select" has its parent switch.
class DifficultyPopup : public QuestionPopup {
public:
    DifficultyPopup();

private:
    void select();
};

} // namespace quillan
