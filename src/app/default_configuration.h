#pragma once

namespace quillan {

/// Gives a new installation its wallet and records, and clears what must not survive a launch. Only the first call of
/// a process does anything.
void InitDefaultConfiguration();

} // namespace quillan
