#pragma once

#include <string>
#include <vector>

// A restaurant's pack is its sprite sheets. Restaurant 1's come with the app; the shell downloads the others.

namespace quillan {

/// The download size of each pack in MB, by truck number. `setTruckSequence` fills it at launch.
extern std::vector<float> FileSize;
void setTruckSequence();

/// Whether the whole pack is on the device.
bool TruckDownloadStatusForButton(int country, int truck);
/// The same, and loads the pack's sheets if so.
bool CheckTruckDownloadStatus(int country, int truck);
/// The same again, but true for a country that does not exist.
bool isTruckDownloaded(int country, int truck);
/// Whether the restaurant's sheets are loaded, or could be just now.
bool isTruckFileLoaded(int truck);
/// Loads the restaurant's sheets in place of any other's.
void loadSpriteFrame(int truck);

/// Loads them beside what is there, until the next `loadSpriteFrame`.
void addTruckSheets(int truck);
/// The stored note of it, which every launch clears.
void setTruckResourcesLoaded(int truck, bool loaded);

std::string getZipFileName(int country, int truck);
/// The MB that the missing packs add up to.
float getTruckDownloadSize();

} // namespace quillan
