#pragma once

#include "engine/progress_timer.h"

namespace quillan {

/// The dial over a slot: green while the food cooks, then red and aflame until it is burnt.
class CookBar : public Sprite {
public:
    CookBar();

    /// Fills, rings the bell and goes.
    void startItemProgress(float seconds);
    void startBurning(float seconds);
    void stopItemProgress(float shrinkSeconds = 0.2f);

    /// The share of the dial that is still to fill; all of it for a dial that is not running.
    float shareLeft() const;
    bool isRunningDown() const { return dial_->hasActions(); }

private:
    void paint(const char* back, const char* dial, const char* frame);

    ProgressTimer* dial_;
    Sprite* frame_;
    Sprite* flame_;
};

} // namespace quillan
