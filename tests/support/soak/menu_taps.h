#pragma once

#include "support/game.h"

namespace quillan {

class WalkThroughHint;

/// Taps, and lets whatever that opens or closes come to rest.
void press(Game& game, Vec2 point);
/// The same for the front-most picture or text of that name, if there is one yet.
void pressIfShown(Game& game, std::string_view pictureOrText);
/// Drags the world map to a restaurant's card and taps it.
void pressCard(Game& game, int truck);
/// Drags the list that a node is in until the node can be tapped, and taps it.
void pressInList(Game& game, const Node& node);

/// The middle of a hint's spotlight, and those of the things that it shines on, front-most first.
std::vector<Vec2> litPoints(const WalkThroughHint& hint);
bool isCloseButton(const ShownItem& item);
/// The screen and its popups.
std::string describeScreen(const Game& game);
/// Throws std::runtime_error with a description of the screen, of which it leaves a picture in the temporary folder.
[[noreturn]] void failAtScreen(Game& game, const std::string& problem);

/// The shown Ts of the running scene, in drawing order.
template <class T>
std::vector<T*> shownNodes() {
    std::vector<T*> found;
    for (Node* node : sceneNodes())
        if (T* match = dynamic_cast<T*>(node); match && node->isShown())
            found.push_back(match);
    return found;
}

} // namespace quillan
