/*
 * Keeps the platform's shell and lends an inert one when none is set, sparing callers a null
 * check.
 */
#include "core/shell.h"

namespace quillan {
namespace {

Shell* current = nullptr;

} // namespace

Shell& shell() {
    static Shell none;
    return current ? *current : none;
}

void setShell(Shell* platformShell) {
    current = platformShell;
}

} // namespace quillan
