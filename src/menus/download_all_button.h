#pragma once

#include "core/ms_sprite.h"

namespace quillan {

class Label;
class ProgressTimer;

/// Fetches every missing restaurant pack, and shows the progress of any download, wherever it was started.
class DownloadAllButton : public MSSprite {
public:
    DownloadAllButton();

    /// Packs are missing and none is on its way.
    bool isReady() const { return state_ == State::Ready; }
    void startDownload();

private:
    enum class State { Ready, Downloading, NothingMissing };

    void updateDownloadProgress();
    void showDownloading();
    void showWhatIsMissing();

    State state_ = State::Ready;
    ProgressTimer* bar_;
    MSSprite* sign_;
    Label* caption_;
    Label* size_;
};

} // namespace quillan
