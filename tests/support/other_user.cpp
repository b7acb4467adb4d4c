/*
 * Stages a second account from a root process by giving it links, sharing folders with its group
 * and running work under its ids.
 */
#include "support/other_user.h"

#include <filesystem>
#include <grp.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quillan::other_user {

bool canStandIn() {
    return geteuid() == 0;
}

void makeLink(const std::string& target, const std::string& link) {
    std::filesystem::create_symlink(target, link);
    // lchown changes the link itself, where chown would follow it to the target.
    if (lchown(link.c_str(), kId, kGroup) != 0)
        throw std::runtime_error("cannot give a link to the other user");
}

void share(const std::string& folder) {
    if (chown(folder.c_str(), geteuid(), kGroup) != 0 || chmod(folder.c_str(), 02775) != 0)
        throw std::runtime_error("cannot share " + folder);
}

std::function<void()> acting(std::function<void()> work) {
    return [work = std::move(work)] {
        // The groups go first, since without root they could no longer be changed. Saved ids are
        // replaced too, so the process cannot return.
        if (setgroups(0, nullptr) != 0 || setresgid(kGroup, kGroup, kGroup) != 0 || setresuid(kId, kId, kId) != 0)
            throw std::runtime_error("cannot become the other user");
        work();
    };
}

} // namespace quillan::other_user
