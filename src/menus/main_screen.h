#pragma once

#include "core/screen.h"

namespace quillan {

class SignInButton;

/// The main menu. Play leads to the world map or, for a new player, straight into the first restaurant.
class MainScreenNew : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MainScreenNew>(); }
    MainScreenNew();

    void onBackKey() override;

private:
    void update(float seconds) override;
    bool isLocked() const override;

    void addScenery();
    void addPlayButton();
    void addSupportButton();
    void addSignInButton();

    void play();
    void coverForLoading();
    void startGame();
    void pressSignIn();

    Node* playButton_ = nullptr;
    SignInButton* signInButton_ = nullptr;
    /// Seconds behind the loading overlay. It is longer when cloud documents may be on their way.
    float playDelay_;
    bool hearsBackKey_ = false;
};

} // namespace quillan
