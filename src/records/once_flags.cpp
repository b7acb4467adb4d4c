#include "records/once_flags.h"

#include "engine/store.h"

namespace quillan {

bool claimOnce(std::string_view key) {
    if (store().getBool(key))
        return false;
    store().setBool(key, true);
    store().flush();
    return true;
}

} // namespace quillan
