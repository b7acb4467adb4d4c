#pragma once

namespace quillan {

/// Fills the navigation table.
void wireNavigation();

} // namespace quillan
