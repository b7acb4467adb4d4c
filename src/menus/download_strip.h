#pragma once

#include "core/ms_sprite.h"

namespace quillan {

class Label;
class ProgressTimer;

/// One second's step of a bar that follows the download of all packs. It never goes back.
void advanceDownloadBar(ProgressTimer& bar);

/// The world map's small bar for the download of all packs, wherever that was started. It is hidden while none runs.
class DownloadStrip : public MSSprite {
public:
    /// `onComplete` is called when a download has left no pack missing.
    explicit DownloadStrip(std::function<void()> onComplete);

    /// Shows it now, without waiting for its next look at the download.
    void begin();

private:
    void updateDownloadProgress();
    void advance();
    void finish();

    std::function<void()> onComplete_;
    ProgressTimer* bar_ = nullptr;
    Label* percentage_ = nullptr;
    bool following_ = false;
};

} // namespace quillan
