#pragma once

namespace quillan {

/// The game as the platform sees it. The platform hands in its services first, and then feeds the director.
class GameApplication {
public:
    /// Prepares the stored settings and starts the splash. Once per process.
    void launch();
    /// Stops and silences the game, and saves all that the player has earned. Quitting calls it too.
    void enterBackground();
    void enterForeground();
};

} // namespace quillan
