#pragma once

#include "menus/question_popup.h"

namespace quillan {

/// Offers the store page of a newer version of the app. When the shell forces the update, nothing closes it.
class NewUpgradeAvailbel : public QuestionPopup {
public:
    NewUpgradeAvailbel();
};

} // namespace quillan
