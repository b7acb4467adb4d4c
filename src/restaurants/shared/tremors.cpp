#include "restaurants/shared/tremors.h"

#include "restaurants/shared/scenery.h"

namespace quillan {

using namespace act;

Action tremble(float points) {
    const auto step = [points](float x, float y) { return moveBy(vary(0.1f, 0.1f), {x * points, y * points}); };
    return loop({ease(Ease::BackIn, step(1, 1)), step(-1, -1), step(0, 1), step(0, -1), ease(Ease::BackOut, step(1, 0)),
                 step(-1, 0)});
}

Action teeter(float degrees) {
    const auto step = [degrees](float way) { return rotateBy(vary(0.1f, 0.1f), way * degrees); };
    return loop({ease(Ease::BackIn, step(1)), step(-1), step(1), step(-1)});
}

Action heave(float first, float second) {
    const auto step = [](float scale) { return scaleTo(vary(0.1f, 0.1f), scale); };
    return loop({ease(Ease::BackIn, step(first)), step(1), ease(Ease::BackOut, step(second)), step(1)});
}

} // namespace quillan
