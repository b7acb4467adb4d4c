/*
 * Lists the languages as buttons in a scrolling grid of two columns and marks the current one with
 * a tick. A tap locks the popup, stores the choice after a short wait and then opens the main
 * menu.
 */
#include "menus/language_selection.h"

#include "core/navigation.h"
#include "core/scroll_bar.h"
#include "core/tap_effects.h"
#include "engine/button.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "records/language.h"

namespace quillan {
namespace {

constexpr Vec2 kListAt{252, 169};
constexpr Size kWindow{645, 340};
// Rows are 90 apart and counted from the top, so more languages may need a taller content area.
constexpr Size kContent{655, 1500};

Vec2 buttonPlace(int language) {
    // Even numbers go left and odd ones right, and the integer division gives the row. Language 5
    // is in column 1, row 2, at x = 500 and y = 1500 - 50 - 180 = 1270.
    return {200 + 300 * (language % 2), kContent.height - 50 - 90 * static_cast<float>(language / 2)};
}

Vec2 tickPlace(int language) {
    return buttonPlace(language) - Vec2{106, 0};
}

} // namespace

LanguageSelection::LanguageSelection()
    : Popup({.panel = "NewUIPopupBG7.png", .panelAt = {574, 359}, .swallows = false}) {
    addTitle("LANGUAGE SELECTION", 50, {265, 42}, {355, 427});
    addCloseButton("NewUIPopupClose4.png", {910, 549});
    createScroll();
}

void LanguageSelection::createScroll() {
    list_ = inner()->add<ScrollView>({.at = kListAt}, ScrollView::Direction::Vertical, kWindow, kContent);
    for (int language = 0; language < kLanguageCount; ++language) {
        auto* button = list_->content()->add<Button>({.at = buttonPlace(language)}, "LSPanel_New.png");
        button->setOnTap([this, button, language] { LangBTNPressed(button, language); });
        addSprite(button, "LSRound_New.png", {-5, 39});
        addSprite(button, format("LSName_%d.png", language), {115, button->centre().y});
    }
    // An unknown language is shown as English, so that is where its tick goes.
    const bool known = LanguageID >= 0 && LanguageID < kLanguageCount;
    tick_ = addSprite(list_->content(), "NewDRightMark.png", tickPlace(known ? LanguageID : kEnglish));
    addScrollBar(list_, 4);
}

void LanguageSelection::LangBTNPressed(Node* button, int language) {
    // Ignores further taps while a choice is being carried out.
    if (isLocked())
        return;
    Sound_TapSound();
    TapEffect(button);
    lockThen(0.3f, [this, language] {
        LanguageID = language;
        SetMultilanguage(language);
        tick_->setPosition(tickPlace(language));
    });
    // The longer wait leaves the shorter one time to set the language and move the tick before the
    // main menu is opened.
    lockThen(0.5f, [] { navigation.mainMenu.go(); });
}

} // namespace quillan
