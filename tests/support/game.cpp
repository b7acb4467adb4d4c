/*
 * Drives the game as a player would, by sending touches and keys to the director and running
 * frames with `step`. Everything that waits counts frames instead of real time, and tests its
 * condition between them. Lookups by name share one filtered list of shown items, from which taps
 * take their target.
 */
#include "support/game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/game_application.h"
#include "engine/director.h"
#include "engine/format.h"
#include "platform/art/art_assets.h"

namespace quillan {
namespace {

// Rounded to the nearest frame, so less than half a frame gives none.
long framesIn(double seconds) {
    return std::lround(seconds * kFramesPerSecond);
}

} // namespace

void Game::launch() {
    // The flag is set before the launch, so a further call does nothing.
    if (!std::exchange(launched_, true))
        GameApplication().launch();
}

void Game::show(std::unique_ptr<Scene> scene) {
    director().replaceScene(std::move(scene));
    step();
}

void Game::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left)
        step();
}

bool Game::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // tests it once and runs none.
    for (long left = framesIn(limit); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

bool Game::waitUntilShown(std::string_view pictureOrText, double limit) {
    return waitUntil([&] { return shows(pictureOrText); }, limit);
}

bool Game::waitForScreen(std::string_view className, double limit) {
    return waitUntil([&] { return screen() == className; }, limit);
}

bool Game::waitForPopup(std::string_view className, double limit) {
    return waitUntil([&] { return hasPopup(className); }, limit);
}

void Game::tap(Vec2 point) {
    // Both touches come before the frame, so no frame sees the finger held down.
    director().touchBegan(point);
    director().touchEnded(point);
    step();
}

void Game::tap(std::string_view pictureOrText) {
    // Without a match the index is -1, which the overload below rejects by throwing.
    tap(pictureOrText, static_cast<int>(shown(pictureOrText).size()) - 1);
}

void Game::tap(std::string_view pictureOrText, int index) {
    const std::vector<ShownItem> items = shown(pictureOrText);
    if (index < 0 || std::cmp_greater_equal(index, items.size()))
        throw std::runtime_error(format("cannot tap \"%s\": the screen \"%s\" shows %zu of that name",
                                        std::string(pictureOrText).c_str(), screen().c_str(), items.size()));
    tap(items[index].visibleBox.centre());
}

void Game::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one frame, so that there is always a move. With 3 frames the finger is a third of
    // the way, two thirds, then at `to`.
    const long frames = std::max(framesIn(seconds), 1L);
    director().touchBegan(from);
    for (long frame = 1; frame <= frames; ++frame) {
        director().touchMoved(from + (to - from) * (static_cast<float>(frame) / frames));
        step();
    }
    // No frame follows the release; the caller has to run one to see its effect.
    director().touchEnded(to);
}

void Game::back() {
    director().backKey();
    step();
}

std::vector<ShownItem> Game::shown(std::string_view pictureOrText) const {
    std::vector<ShownItem> items = shownItems();
    // Only full transparency hides an item here; a faint one still counts.
    std::erase_if(items,
                  [&](const ShownItem& item) { return item.name != pictureOrText || item.node->opacity() == 0; });
    return items;
}

std::vector<std::string> Game::texts() const {
    std::vector<std::string> texts;
    for (const ShownItem& item : shownItems())
        if (item.isText && item.node->opacity() > 0)
            texts.push_back(item.name);
    return texts;
}

bool Game::hasPopup(std::string_view className) const {
    return std::ranges::count(popups(), className) > 0;
}

int Game::timesPlayed(std::string_view sound) {
    return static_cast<int>(std::ranges::count(sounds().played(), sound));
}

std::vector<std::string> Game::missingArt() {
    return art().missingNames();
}

} // namespace quillan
