#pragma once

#include "engine/layer.h"
#include "rewards/prize.h"

namespace quillan {

class Label;
class MSSprite;

/// Covers the wheel with what it has won, and a button to collect it.
class PrizeShow : public Layer {
public:
    PrizeShow();

    void open(Prize prize);
    void close();

    MSSprite* picture() const { return picture_; }
    MSSprite* collectButton() const { return collectButton_; }

private:
    MSSprite* dimmer_;
    MSSprite* picture_;
    MSSprite* rays_;
    MSSprite* collectButton_;
    Label* amount_;
};

} // namespace quillan
