#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "platform/storage/links.h"

namespace quillan {

/// Tells the player of a problem with their save.
using SaveReporter = std::function<void(std::string_view message)>;

/// Reaches the save folder once, by links that the player or root made, and makes what is missing of it for the player
/// alone. Throws std::runtime_error, worded for the player.
HeldFolder reachSaveFolder(const std::string& folder);

/// Opens the save in the folder, creating it if need be, and keeps other copies of the game out for as long as the
/// backend lives. Everything of the save is reached from the folder held, never again by its name. A damaged save is
/// set aside and reported; so is the first of a run of failed writes. A save that a newer version of the game wrote is
/// reported and left as it is, and the backend keeps nothing.
/// Throws std::runtime_error, worded for the player, when the folder or a file of the save cannot be written or is
/// another user's, and leaves them as they are; also when another copy of the game uses the folder.
std::unique_ptr<StoreBackend> openSaveFolder(const HeldFolder& folder, SaveReporter report = logWarning);
/// Reaches the folder, then opens the save in it.
std::unique_ptr<StoreBackend> openSaveFolder(const std::string& folder, SaveReporter report = logWarning);

} // namespace quillan
