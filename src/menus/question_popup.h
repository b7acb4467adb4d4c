#pragma once

#include "core/popup.h"

namespace quillan {

/// Where a question stands on its panel.
struct QuestionLayout {
    Vec2 titleAt;
    Vec2 messageAt;
    Vec2 leftAt;
    Vec2 rightAt;
};

/// The small panel on which the menus ask a question that has two answers.
class QuestionPopup : public Popup {
protected:
    QuestionPopup(bool swallows, const QuestionLayout& layout);

    void addQuestion(std::string_view title, float titleSize, std::string_view message);
    void addCloseCorner();
    /// The orange button on the left and the green one on the right.
    MSSprite* addLeftAnswer(std::string_view caption);
    MSSprite* addRightAnswer(std::string_view caption);

private:
    MSSprite* addAnswer(std::string_view picture, Vec2 at, std::string_view caption);

    QuestionLayout layout_;
};

} // namespace quillan
