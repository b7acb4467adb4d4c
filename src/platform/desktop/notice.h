#pragma once

#include "engine/layer.h"

namespace quillan {

/// With a capital letter: the game's messages are worded to follow "quillan: " in a log.
std::string asSentence(std::string text);

/// A banner over the top of whatever the game shows, for what a player who never sees the terminal has to know.
class Notice : public ColorLayer {
public:
    explicit Notice(std::string_view message);

    /// Counts frames, and says whether it has been shown for long enough.
    bool expiresAfter(int frames) { return (framesLeft_ -= frames) <= 0; }

private:
    int framesLeft_;
};

} // namespace quillan
