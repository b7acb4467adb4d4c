#include "engine/action.h"

#include <algorithm>

namespace quillan {

Action::Action(double duration, Starter starter)
    : duration_(std::max(duration, 0.0)), starter_(std::make_shared<const Starter>(std::move(starter))) {}

// Out of line: screens build hundreds of these, and each inlined copy would slow the build.
Action::Action(const Action&) = default;
Action& Action::operator=(const Action&) = default;
Action::~Action() = default;

} // namespace quillan
