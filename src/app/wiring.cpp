#include "app/wiring.h"

#include "core/navigation.h"

namespace quillan {

void wireNavigation() {}

} // namespace quillan
