#pragma once

namespace quillan {

/// Whoever owns one of Canada's ice creams gets its cone or cup, and the machine.
void grantConesAndCups(int truck);

} // namespace quillan
