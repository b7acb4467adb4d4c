#pragma once

#include "rewards/menu_popup.h"

namespace quillan {

class WalkThroughHint;

/// The hint that leads a newcomer to a Claim button, and from there to the close button.
struct ClaimLesson {
    /// The stored flag that says it has been seen.
    const char* seenKey;
    const char* closeText;
    float closeSpotScale;
};

/// A popup of rewards that wait to be claimed.
class ClaimPopup : public MenuPopup {
protected:
    ClaimPopup(std::string_view panel, std::string_view closePicture, Vec2 closeAt, const ClaimLesson& lesson);

    /// Called once the popup has come in, until the lesson has been seen. It is to call `pointAtClaim`, if it can.
    virtual void beginLesson() = 0;
    void pointAtClaim(const Node* button);
    /// After a claim. Does nothing outside the lesson.
    void pointAtClose();

private:
    void endLesson();

    ClaimLesson lesson_;
    MSSprite* closeButton_;
    Handle<WalkThroughHint> hint_;
};

} // namespace quillan
