/*
 * Keeps one-time flags in the store. claimOnce saves the flag before it returns true, so a second
 * claim gets false.
 */
#include "records/once_flags.h"

#include "engine/store.h"

namespace quillan {

bool isOnceFlagSet(std::string_view key) {
    const StoredValue* value = store().find(key);
    return value && *value != StoredValue(false);
}

bool claimOnce(std::string_view key) {
    if (isOnceFlagSet(key))
        return false;
    store().setBool(key, true);
    store().flush();
    return true;
}

} // namespace quillan
