/*
 * Lays a two-answer question out on one shared panel. A subclass passes its positions to the
 * constructor, then adds the question and the answers it wants; an answer comes back as a bare
 * button, so the subclass must give it a tap handler.
 */
#include "menus/question_popup.h"

namespace quillan {

QuestionPopup::QuestionPopup(bool swallows, const QuestionLayout& layout)
    : Popup({.panel = "NewUIPopupBG4.png", .panelAt = {572, 340}, .swallows = swallows}), layout_(layout) {}

void QuestionPopup::addQuestion(std::string_view title, float titleSize, std::string_view message) {
    addTitle(title, titleSize, {300, 50}, layout_.titleAt);
    createLabelTTF(panel(), message,
                   {.size = 80, .box = {420, 140}, .at = layout_.messageAt, .color = kMessageBlue, .lineSpacing = -8});
}

void QuestionPopup::addCloseCorner() {
    addCloseButton("NewUIPopupClose1.png", {815, 482});
}

MSSprite* QuestionPopup::addLeftAnswer(std::string_view caption) {
    return addAnswer("NewExitBtnYes.png", layout_.leftAt, caption);
}

MSSprite* QuestionPopup::addRightAnswer(std::string_view caption) {
    return addAnswer("NewExitBtnConti.png", layout_.rightAt, caption);
}

// Both sides share the caption's size and box; they differ in picture and place.
MSSprite* QuestionPopup::addAnswer(std::string_view picture, Vec2 at, std::string_view caption) {
    MSSprite* button = addSprite(panel(), picture, at);
    addCaption(button, caption, 40, {40, 30}, {0, 5});
    return button;
}

} // namespace quillan
