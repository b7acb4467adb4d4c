#pragma once

#include "engine/layer.h"

namespace quillan {

/// The strip of the maker's other games at the result screen's right edge. An icon opens that game's store page.
class moreGame : public Layer {
public:
    moreGame();

private:
    void MoreGameHolderPressed(int game);
};

} // namespace quillan
