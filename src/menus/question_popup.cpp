#include "menus/question_popup.h"

namespace quillan {

QuestionPopup::QuestionPopup(bool swallows)
    : Popup({.panel = "NewUIPopupBG4.png", .panelAt = {572, 340}, .swallows = swallows}) {}

void QuestionPopup::addQuestion(std::string_view title, float titleSize, std::string_view message) {
    addTitle(title, titleSize, {300, 50}, {255, 319});
    createLabelTTF(panel(), message,
                   {.size = 80, .box = {420, 140}, .at = {251, 204}, .color = kMessageBlue, .lineSpacing = -8});
}

void QuestionPopup::addCloseCorner() {
    addCloseButton("NewUIPopupClose1.png", {815, 482});
}

MSSprite* QuestionPopup::addLeftAnswer(std::string_view caption) {
    return addAnswer("NewExitBtnYes.png", {137, 72}, caption);
}

MSSprite* QuestionPopup::addRightAnswer(std::string_view caption) {
    return addAnswer("NewExitBtnConti.png", {366, 72}, caption);
}

MSSprite* QuestionPopup::addAnswer(std::string_view picture, Vec2 at, std::string_view caption) {
    MSSprite* button = addSprite(panel(), picture, at);
    addCaption(button, caption, 40, {40, 30}, {0, 5});
    return button;
}

} // namespace quillan
