#pragma once

#include "core/popup.h"

namespace quillan {

/// Asks, over the pause popup, whether to give up the level and a unit of energy.
class ExitScreen : public Popup {
public:
    ExitScreen();

private:
    void quit();
};

/// Covers `host` with the loading overlay, and a second later goes to the running restaurant's level map.
void leaveForLevelMap(Node& host);

} // namespace quillan
