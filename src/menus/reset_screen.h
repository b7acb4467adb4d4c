#pragma once

#include "menus/question_popup.h"

namespace quillan {

/// Asks before it takes the running restaurant back to its first level.
class ResetScreen : public QuestionPopup {
public:
    ResetScreen();

private:
    void reset();
};

} // namespace quillan
