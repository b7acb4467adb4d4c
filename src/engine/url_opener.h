#pragma once

#include <functional>
#include <string_view>

namespace quillan {

/// Opens a page through the system. An empty address opens nothing, nor does any until an opener is handed in.
void openUrl(std::string_view address);
void setUrlOpener(std::function<void(std::string_view)> opener);

} // namespace quillan
