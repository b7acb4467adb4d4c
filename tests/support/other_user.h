#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

/// Another user who shares folders with the player, as on a machine of several accounts. Only root can stand in for
/// one, so the tests that need them skip otherwise.
namespace quillan::other_user {

constexpr uid_t kId = 4321;
constexpr gid_t kGroup = 4321;

bool canStandIn();

/// A link at LINK to TARGET that the other user made.
void makeLink(const std::string& target, const std::string& link);

/// Makes FOLDER, the player's, one that the other user's group may write too, as such folders are: mode 2775.
void share(const std::string& folder);

/// WORK, done as the other user, for a child process.
std::function<void()> acting(std::function<void()> work);

} // namespace quillan::other_user
