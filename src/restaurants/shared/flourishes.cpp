#include "restaurants/shared/flourishes.h"

namespace quillan {

Sprites addPieces(Node* parent, std::string_view picture, std::initializer_list<Vec2> points, Placement placement) {
    Sprites pieces;
    for (Vec2 point : points) {
        placement.at = point;
        pieces.push_back(addSprite(parent, picture, placement));
    }
    return pieces;
}

void hopInTurn(Station* plate, Sprites pieces, float wait) {
    plate->on(Event::Used,
              [pieces = std::move(pieces), wait] { runInTurn(pieces, 0.05f, later(wait, act::hop(0.2f, 5))); });
}

void hopWhenReady(Station* cup, float seconds) {
    cup->on(Event::Cooked, [cup, seconds] { cup->run(act::ease(Ease::BackOut, act::hop(seconds, 10))); });
}

void showFilling(Station* cup, Node* contents, Vec2 empty) {
    contents->setScale(empty.x, empty.y);
    animate(cup, kWhileFull, contents, [](float seconds) { return act::scaleTo(seconds, 1); });
}

Action playFilm(const char* pattern, int first, int last, float seconds) {
    std::vector<std::string> pictures = act::frames(pattern, first, last);
    const float secondsPerFrame = seconds / static_cast<float>(pictures.size());
    return act::animate(std::move(pictures), secondsPerFrame);
}

} // namespace quillan
