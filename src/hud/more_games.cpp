/*
 * Fills a scrolling column with one wobbling icon button per entry of kIcons, and a tap opens the
 * page of the game with that index. The order of kIcons therefore decides which page an icon leads
 * to.
 */
#include "hud/more_games.h"

#include "core/publisher_settings.h"
#include "core/sounds.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/random.h"
#include "engine/scroll_view.h"
#include "hud/level_complete_screen.h"

namespace quillan {
namespace {

constexpr const char* kIcons[] = {"MoreGamesIconButton1.png", "MoreGamesIconButton6.png", "MoreGamesIconButton3.png",
                                  "MoreGamesIconButton4.png", "MoreGamesIconButton5.png"};
constexpr Vec2 kStripAt{960, 150};
constexpr Size kWindow{100, 450};
// Five icons at 114 make 570 points against a window of 450, which leaves 120 to scroll.
constexpr Size kContent{kWindow.width, 114 * std::size(kIcons)};
constexpr Vec2 kFirstIconAt{kContent.width / 2, kContent.height - 52};
constexpr float kIconGap = 20;

// The pause is drawn once, when the action is built, so the icons wobble out of step.
Action wobble() {
    return act::loop(
        {act::delay(2 + 2 * randomUnit()), act::rotateTo(0.15f, -5), act::rotateTo(0.15f, 5), act::rotateTo(0.15f, 0)});
}

} // namespace

moreGame::moreGame() {
    auto* list = add<ScrollView>({.at = kStripAt}, ScrollView::Direction::Vertical, kWindow, kContent);
    list->scrollToPercent(100);
    // The slide from one end to the other shows that the strip can be scrolled.
    after(1, [list] { list->scrollToPercent(0, 1); });

    Vec2 at = kFirstIconAt;
    for (int game = 0; game < std::ssize(kIcons); ++game) {
        auto* icon =
            list->content()->add<Button>({.at = at}, kIcons[game], [this, game] { MoreGameHolderPressed(game); });
        icon->run(wobble());
        at.y -= icon->height() + kIconGap;
    }
}

void moreGame::MoreGameHolderPressed(int game) {
    // An open upgrade screen is a sibling of this layer, and while it is there a tap on an icon
    // does nothing.
    if (parent()->childByTag(kUpgradeScreenTag))
        return;
    ButtonSound();
    openPage(Page::OtherGames, game);
}

} // namespace quillan
