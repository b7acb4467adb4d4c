#pragma once

#include "engine/scroll_view.h"

namespace quillan {

/// The running restaurant's levels with their stars, five to a row. It opens near the reach level.
class LevelGrid : public ScrollView {
public:
    using OnPick = std::function<void(Node* thumb, int level)>;

    /// Only an open level can be picked.
    explicit LevelGrid(const OnPick& onPick);
};

} // namespace quillan
