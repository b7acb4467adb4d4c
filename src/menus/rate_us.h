#pragma once

#include "core/popup.h"

namespace quillan {

/// Asks for a rating in the store, or else for a complaint by mail.
class RateUS : public Popup {
public:
    RateUS();

private:
    void addRequest();
    MSSprite* addAnswer(std::string_view picture, Vec2 at, std::string_view caption, Size box, Vec2 captionAt);
    void rate();
    void complain();
};

/// The player has once gone to the store's page, and is not asked again.
bool isRateUsTapped();

} // namespace quillan
