#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/string_map.h"

namespace quillan {

using TextTable = StringMap<std::vector<std::string>>;

/// Reads an XML property list that is a dictionary of arrays of texts. Entries of another type are left out; a
/// document that is no such list gives nothing.
std::optional<TextTable> parseTextTable(std::string_view xml);

} // namespace quillan
