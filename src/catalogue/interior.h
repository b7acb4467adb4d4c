#pragma once

#include <string>

namespace quillan {

// The interior items of the running restaurant. An unknown id has no name and no picture.

std::string getInteriorName(int item);
/// The picture in the dining room, at the level owned.
std::string getInteriorImageName(int item);
std::string getInteriorImageNameForPopup(int item);

/// Whether the reach level has opened a step that is not yet bought. Also brings the interior benefits up to date.
bool isInteriorUpgradeAvailable();
int getInteriorUpgradePercent();

} // namespace quillan
