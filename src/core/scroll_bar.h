#pragma once

#include "engine/sprite.h"

namespace quillan {

class ScrollView;

/// Shows that a vertical list goes on, and how far it has been scrolled. It is hidden while everything fits.
class ScrollBar : public Sprite {
public:
    explicit ScrollBar(const ScrollView& list);

private:
    void update(float seconds) override;

    const ScrollView& list_;
};

/// `margin` is the distance from the list's right edge.
void addScrollBar(ScrollView* list, float margin);

} // namespace quillan
