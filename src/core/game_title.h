#pragma once

#include "engine/layer.h"

namespace quillan {

/// The game's emblem, with its name in the current language.
class GameTitle : public Layer {
public:
    enum class Look {
        /// At rest, as on the main menu.
        Still,
        /// In a coloured glow, with turning rings and pieces that dance every few seconds.
        Lively,
    };

    explicit GameTitle(Look look);

private:
    void addEmblem(bool lively);
    void addWords();
    void TitleAction();
    void animateEmblem();
    void animateWords();

    Node* leaf_ = nullptr;
    Node* cap_ = nullptr;
    Node* spoon_ = nullptr;
    // Only the English name comes in pieces.
    std::vector<Node*> letters_;
    Node* secondWord_ = nullptr;
    Node* thirdWord_ = nullptr;
};

} // namespace quillan
