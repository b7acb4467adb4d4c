/*
 * Turns wishes such as "open this restaurant" into the touches of a finger, each followed by a
 * rest in which the screen can settle. The functions for cards and lists drag a little, measure
 * again and tap once the target is within reach. They give up silently after `kMostDrags`, so a
 * caller has to look at the screen again; only `failAtScreen` reports being stuck.
 */
#include "support/soak/menu_taps.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "engine/director.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "hud/spotlight.h"
#include "menus/country_card.h"
#include "support/tap_points.h"

namespace quillan {
namespace {

constexpr double kSettleSeconds = 0.8;
constexpr int kMostDrags = 40;
constexpr float kLongestDrag = 250;
/// The cards move three times as far as the finger.
constexpr float kCardsPerFinger = 3;
constexpr float kCardNearMiddle = 150;
/// Between the cards and the bottom of the screen.
constexpr Vec2 kMapGrip{568, 90};

/// Rests before it lets go, so that nothing glides on.
void dragWithoutFlick(Game& game, Vec2 from, Vec2 by) {
    // Cuts a long drag to 250 but keeps its direction: a way of 500 is halved. A way of zero
    // divides to infinity, so `min` picks 1 and the finger stays put.
    const Vec2 to = from + by * std::min(1.f, kLongestDrag / by.length());
    director().touchBegan(from);
    for (const Vec2 point : {(from + to) / 2, to}) {
        director().touchMoved(point);
        game.step();
    }
    game.wait(0.3);
    director().touchEnded(to);
    game.wait(0.5);
}

} // namespace

void press(Game& game, Vec2 point) {
    game.tap(point);
    game.wait(kSettleSeconds);
}

// Waits even when nothing was tapped, so a caller that tries repeatedly still lets the game move
// on.
void pressIfShown(Game& game, std::string_view pictureOrText) {
    if (game.shows(pictureOrText))
        game.tap(pictureOrText);
    game.wait(kSettleSeconds);
}

void pressCard(Game& game, int truck) {
    // Restaurants count from 1 and cards from 0. `at` throws std::out_of_range when too few cards
    // are shown.
    const Handle<CountryCard> card = shownNodes<CountryCard>().at(truck - 1);
    for (int drags = 0; card && !frontPopup() && drags < kMostDrags; ++drags) {
        // A card 600 to the right of the centre gives -600, so the finger goes 200 to the left and
        // the cards follow three times as far.
        const float offCentre = kScreenCentre.x - card->worldPosition().x;
        if (std::abs(offCentre) < kCardNearMiddle)
            return press(game, card->worldPosition());
        dragWithoutFlick(game, kMapGrip, {offCentre / kCardsPerFinger, 0});
    }
}

void pressInList(Game& game, const Node& node) {
    const Handle<ScrollView> list = node.ancestor<ScrollView>();
    for (int drags = 0; list && drags < kMostDrags; ++drags) {
        const Rect window = list->worldBox();
        // Measured anew on each turn, as the drag has moved the node. One that is 600 away from
        // the middle needs drags of 250, 250 and 100 at most, fewer if it enters the window
        // sooner.
        const Vec2 target = node.worldBox().centre();
        if (window.contains(target))
            return press(game, target);
        dragWithoutFlick(game, window.centre(), window.centre() - target);
    }
}

// Collects the items in drawing order, adds the hole and reverses the whole, so the hole's centre
// comes first. As the hole is added in any case, the result is never empty, which
// `Player::followHint` needs for its modulo.
std::vector<Vec2> litPoints(const WalkThroughHint& hint) {
    const Spotlight& light = spotlightOf(hint);
    std::vector<Vec2> points;
    for (const ShownItem& item : shownItems())
        if (light.shinesOn(item.visibleBox.centre()))
            points.push_back(item.visibleBox.centre());
    points.push_back(light.hole().centre());
    std::ranges::reverse(points);
    return points;
}

// Texts are left out, since a label may contain the word without being a button.
bool isCloseButton(const ShownItem& item) {
    return !item.isText && (item.name.find("Close") != std::string::npos || item.name.starts_with("DecoBackBTN"));
}

std::string describeScreen(const Game& game) {
    std::string text = game.screen();
    for (const std::string& popup : game.popups())
        text += " > " + popup;
    return text;
}

void failAtScreen(Game& game, const std::string& problem) {
    // The process id keeps games that run side by side from overwriting each other's picture.
    const std::string picture = std::filesystem::temp_directory_path() / format("quillan-stuck-%d.png", getpid());
    game.shot(picture);
    throw std::runtime_error(problem + ", at " + describeScreen(game) + " (" + picture + ')');
}

} // namespace quillan
