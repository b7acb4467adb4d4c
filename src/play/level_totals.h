#pragma once

namespace quillan {

/// The level generator's last stage: makes the working orders final, adds the spare ones, works out what a perfect
/// play is worth in coins and seconds, and sets the goals as a share of that.
void generateFinalActivitySteps();

} // namespace quillan
