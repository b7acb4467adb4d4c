#pragma once

#include <string_view>

namespace quillan {

/// Has the desktop open a web or mail address, and does not wait for it. Any other kind of address is refused.
void openWithSystem(std::string_view address);

} // namespace quillan
