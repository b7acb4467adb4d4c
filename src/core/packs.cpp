/*
 * Finds pack files on the device, judges whether a pack is complete and registers its sheets with
 * the assets. `loadedSheets` records what was registered, by the path at which each file was
 * found, and both loading functions rely on it to avoid adding a sheet twice. Several of the
 * status queries also load: when a pack proves complete they swap its sheets in for those of the
 * restaurant before.
 */
#include "core/packs.h"

#include <algorithm>
#include <optional>

#include "catalogue/restaurant.h"
#include "core/shell.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/format.h"
#include "engine/store.h"
#include "records/running.h"

namespace quillan {

std::vector<float> FileSize;

namespace {

constexpr int kPackSlots = 40;
// The index is the truck number. Only 28 values are given, so slots 28 to 39 are 0 and add nothing
// to a total.
constexpr float kPackMegabytes[kPackSlots] = {
    0,    0,    2.8f, 4.5f, 2.8f, 2.4f, 2.1f, 2.2f, 3.7f, 3.4f, 2.6f, 4.4f, 4.3f, 1.6f,
    2.5f, 4.2f, 4.2f, 4.3f, 3.8f, 3.8f, 4.0f, 4.0f, 3.0f, 3.5f, 4.6f, 3.6f, 3.4f, 3.4f,
};

std::vector<std::string> loadedSheets;

std::string descriptionName(int country, int truck, int sheet) {
    return format("TruckRes%d_%d-%d.plist", country, truck, sheet);
}

std::string textureName(int country, int truck, int sheet) {
    return format("TruckRes%d_%d-%d.pvr.ccz", country, truck, sheet);
}

/// The name by which a file is reached: through the search paths, or else in the folder that packs are unpacked into.
std::optional<std::string> locate(const std::string& name) {
    // The plain name is tried first, so a file on the search paths wins over an unpacked one of
    // the same name.
    for (const std::string& path : {name, files().writablePath() + name}) {
        if (files().exists(path))
            return path;
    }
    return std::nullopt;
}

// Leaves out sheets that are not on the device, so the list may be shorter than `FileForTruck`
// says, or empty.
std::vector<std::string> foundDescriptions(int truck) {
    std::vector<std::string> paths;
    for (int sheet = 1; sheet <= FileForTruck(truck); ++sheet) {
        if (const auto path = locate(descriptionName(truck, truck, sheet)))
            paths.push_back(*path);
    }
    return paths;
}

bool isLoaded(const std::string& path) {
    return std::ranges::find(loadedSheets, path) != loadedSheets.end();
}

} // namespace

void setTruckResourcesLoaded(int truck, bool loaded) {
    store().setBool(format("isResLoadedForTruck_%d_%d", truck, truck), loaded);
}

void setTruckSequence() {
    FileSize.assign(std::begin(kPackMegabytes), std::end(kPackMegabytes));
}

bool TruckDownloadStatusForButton(int country, int truck) {
    // A pack that the shell bundles counts as complete without a look at its files.
    if (shell().bundlesPack(truck))
        return true;
    for (int sheet = 1; sheet <= FileForTruck(truck); ++sheet) {
        // A sheet needs both its description and its texture; one missing file makes the whole
        // pack incomplete.
        if (!locate(descriptionName(country, truck, sheet)) || !locate(textureName(country, truck, sheet)))
            return false;
    }
    return true;
}

bool CheckTruckDownloadStatus(int country, int truck) {
    if (!TruckDownloadStatusForButton(country, truck))
        return false;
    loadSpriteFrame(country);
    return true;
}

bool isTruckDownloaded(int country, int truck) {
    // A country out of range answers true before anything is checked or loaded.
    return country < 1 || country > kTruckCount || CheckTruckDownloadStatus(country, truck);
}

bool isTruckFileLoaded(int truck) {
    // If a sheet that was found is not loaded yet, this goes on to the full check, which may
    // replace the loaded sheets.
    return std::ranges::all_of(foundDescriptions(truck), isLoaded) || CheckTruckDownloadStatus(truck, truck);
}

void loadSpriteFrame(int truck) {
    for (const std::string& path : loadedSheets)
        assets().removeSheet(path);
    // Must precede the adding, which skips paths still listed here and would leave out sheets that
    // were just removed.
    loadedSheets.clear();
    addTruckSheets(truck);
}

void addTruckSheets(int truck) {
    for (const std::string& path : foundDescriptions(truck)) {
        if (isLoaded(path))
            continue;
        assets().addSheet(path);
        loadedSheets.push_back(path);
    }
}

std::string getZipFileName(int country, int truck) {
    return format("NewTruckRes%d_%d.zip", country, truck);
}

float getTruckDownloadSize() {
    float megabytes = 0;
    // The second bound keeps the index inside `FileSize`, which is empty until `setTruckSequence`
    // has run; the total is then 0.
    for (int truck = 1; truck <= kTruckCount && truck < std::ssize(FileSize); ++truck) {
        if (!TruckDownloadStatusForButton(truck, truck))
            megabytes += FileSize[truck];
    }
    return megabytes;
}

} // namespace quillan
