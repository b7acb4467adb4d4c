#pragma once

#include "core/popup.h"

namespace quillan {

class ProgressTimer;

enum class DownloadChoice { ThisTruck, AllTrucks };

/// Offers the running restaurant's pack, or all that are missing. Without a connection it stays open.
class DownloadAsk : public Popup {
public:
    explicit DownloadAsk(std::function<void(DownloadChoice)> onChoice);

private:
    void addChoice(DownloadChoice choice, std::string_view caption, float captionMargin, float megabytes, Vec2 at);
    void choose(DownloadChoice choice);

    std::function<void(DownloadChoice)> onChoice_;
};

/// The progress of one pack. It goes by itself on a cancel; when the pack has arrived, the world map removes it.
class DownloadPopup : public Popup {
public:
    DownloadPopup();

private:
    void addWaitText();
    void update(float) override;

    Label* percentage_;
    ProgressTimer* bar_ = nullptr;
    Node* icon_ = nullptr;
};

/// Every pack is on the device: asks for a reload of the world map.
class DownloadComplete : public Popup {
public:
    DownloadComplete();

private:
    void reload();
};

} // namespace quillan
