#pragma once

#include "core/popup.h"

namespace quillan {

class ScrollView;

/// The list of languages. Choosing one restarts the menus, so that every screen is built anew in it.
class LanguageSelection : public Popup {
public:
    LanguageSelection();

private:
    void createScroll();
    void LangBTNPressed(Node* button, int language);

    ScrollView* list_ = nullptr;
    Node* tick_ = nullptr;
};

} // namespace quillan
