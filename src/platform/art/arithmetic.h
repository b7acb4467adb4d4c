#pragma once

#include <optional>
#include <string_view>

namespace quillan::art {

/// Works out an expression of an art table, such as "10+20*sin(30)" or "2>1". Nothing when it is malformed.
std::optional<double> calculate(std::string_view expression);

} // namespace quillan::art
