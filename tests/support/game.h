#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "platform/headless/headless_platform.h"
#include "support/screen.h"

namespace quillan {

/// The whole game without a window, handled as a player would. Whatever cannot be done throws std::runtime_error,
/// which fails the test. The platform adds `step`, `seconds`, `skipTime`, `shot`, `sounds` and `openedUrls`.
///
///     Game game;
///     game.show<MainScreenNew>();
///     game.tap("Play");
///     ASSERT_TRUE(game.waitForScreen("NewCountrySceen"));
class Game : public HeadlessPlatform {
public:
    static constexpr double kUsualLimit = 10;

    using HeadlessPlatform::HeadlessPlatform;

    /// Starts the application, unless it has been started, and runs no frame.
    void launch();
    /// Replaces the scene, which takes a frame.
    void show(std::unique_ptr<Scene> scene);
    /// Shows a scene whose only child is a new T.
    template <class T, class... Arguments>
    T* show(Arguments&&... arguments) {
        auto scene = std::make_unique<Scene>();
        T* layer = scene->add<T>({}, std::forward<Arguments>(arguments)...);
        show(std::move(scene));
        return layer;
    }

    void wait(double seconds);
    /// Runs frames until the condition holds or `limit` seconds have passed, and says whether it holds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limit = kUsualLimit);
    [[nodiscard]] bool waitUntilShown(std::string_view pictureOrText, double limit = kUsualLimit);
    [[nodiscard]] bool waitForScreen(std::string_view className, double limit = kUsualLimit);
    [[nodiscard]] bool waitForPopup(std::string_view className, double limit = kUsualLimit);

    // Input goes through the real dispatcher. A tap and the back key take one frame.

    void tap(Vec2 point);
    /// Taps the middle of the front-most picture or text of that name.
    void tap(std::string_view pictureOrText);
    /// Taps one of several of that name, counting from 0 in drawing order.
    void tap(std::string_view pictureOrText, int index);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void back();

    /// Whether a picture or text of that name is on screen and not transparent. It may lie behind another.
    bool shows(std::string_view pictureOrText) const { return !shown(pictureOrText).empty(); }
    /// All that `shows` would find, in drawing order.
    std::vector<ShownItem> shown(std::string_view pictureOrText) const;
    /// All the texts that `shows` would find, in drawing order.
    std::vector<std::string> texts() const;
    std::string screen() const { return screenName(); }
    std::vector<std::string> popups() const { return popupNames(); }
    bool hasPopup(std::string_view className) const;
    /// The running scene's front-most T, shown or not; or null.
    template <class T>
    T* find() const {
        T* found = nullptr;
        for (Node* node : sceneNodes())
            if (T* match = dynamic_cast<T*>(node))
                found = match;
        return found;
    }

    /// How often an effect has been started.
    int timesPlayed(std::string_view sound);
    /// The names that the game has asked for and the art lacks.
    std::vector<std::string> missingArt();

private:
    bool launched_ = false;
};

} // namespace quillan
