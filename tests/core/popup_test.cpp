/*
 * Drives popups with simulated taps and time to check which button answers, and when. A tap goes
 * to the topmost button that is visible and willing, and it is ignored while the popup enters,
 * while a button is due or while another popup lies above. A closing popup keeps swallowing taps
 * until it is gone, and then tells the menu bar it was opened on.
 */
#include "core/popup.h"

#include <gtest/gtest.h>

#include "core/info_bubble.h"
#include "core/menu_bar.h"
#include "support/game.h"

namespace quillan {
namespace {

constexpr Vec2 kButtonsAt{300, 200};

/// Two buttons, one on top of the other.
class Question : public Popup {
public:
    explicit Question(PopupStyle style = {}) : Popup(style) {
        addCloseButton("NewUIPopupClose1.png", {815, 482});
        first = addSprite(inner(), "NewExitBtnYes.png", {.at = kButtonsAt, .scale = 0.7f});
        // The condition is asked at each tap; when it declines, the tap falls through to the
        // second button in the same place.
        onTap(first, [this] { answers += '1'; }, {.when = [this] { return firstAnswers; }});
        onTap(addSprite(inner(), "NewExitBtnConti.png", kButtonsAt), [this] { answers += '2'; }, {.delay = 0});
    }

    Node* first;
    bool firstAnswers = true;
    std::string answers;
};

class Bar : public MenuBar {
public:
    void CheckParent() override { ++closedPopups; }
    void HideAllOtherItem() override {}
    void AddLevelscreen() override {}
    void EnterMainShopPopup(int, float) override {}
    void EnterHeartShop() override {}
    void EnterFreeGift() override {}
    void ChangeParachuteIMG() override {}
    void CheckDCExlamation() override {}
    void checkAchivExlamation() override {}
    void onTapElsewhere(const Touch&) override { ++taps; }

    int closedPopups = 0;
    int taps = 0;
};

TEST(Popup, IgnoresTapsWhileItEntersAndWhileAButtonIsDue) {
    Game game;
    auto* popup = game.show<Question>();
    game.tap(kButtonsAt);
    game.wait(1);
    EXPECT_EQ(popup->answers, "");

    game.tap(kButtonsAt);
    // The first tap is still waiting out its delay, so this one is dropped: one answer and one
    // sound.
    game.tap(kButtonsAt);
    EXPECT_EQ(popup->answers, "");
    game.wait(1);
    EXPECT_EQ(popup->answers, "1");
    // The button returns to the scale it was given, not to 1.
    EXPECT_EQ(popup->first->scaleX(), 0.7f);
    EXPECT_EQ(game.timesPlayed("ui ui sub common tap.mp3"), 1);
}

TEST(Popup, PassesOverButtonsThatDeclineOrAreHiddenOrGone) {
    Game game;
    auto* popup = game.show<Question>();
    game.wait(1);
    popup->firstAnswers = false;
    game.tap(kButtonsAt);
    popup->firstAnswers = true;
    popup->first->hide();
    game.tap(kButtonsAt);
    popup->first->remove();
    game.step();
    game.tap(kButtonsAt);
    // One answer from the second button for each case: the first one declining, hidden and
    // removed.
    EXPECT_EQ(popup->answers, "222");
}

TEST(Popup, WaitsWhileAnotherLiesOverIt) {
    Game game;
    auto* below = game.show<Question>();
    // The upper popup does not swallow its touches, so the lower one sees them too and has to hold
    // back by itself.
    const Handle above = below->add<Question>({}, PopupStyle{.actsOn = TouchPhase::Ended, .swallows = false});
    game.wait(1);
    game.tap(kButtonsAt);
    game.wait(1);
    EXPECT_EQ(above->answers, "1");
    EXPECT_EQ(below->answers, "");
}

TEST(Popup, SwallowsTapsUntilItHasClosedAndThenTellsItsBar) {
    Game game;
    Bar* bar = game.show<Bar>();
    const Handle popup = bar->add<Question>({});
    game.wait(1);
    game.tap("NewUIPopupClose1.png");
    game.wait(0.5);
    game.tap(kButtonsAt);
    // Half a second into closing, the popup still exists and keeps the tap from the bar. The
    // handle turns false once the popup is gone.
    EXPECT_TRUE(popup);
    EXPECT_EQ(bar->taps, 0);

    game.wait(0.2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(bar->closedPopups, 1);
    game.tap(kButtonsAt);
    EXPECT_EQ(bar->taps, 1);
}

TEST(InfoBubble, ANewTextGetsItsFullTwoSeconds) {
    Game game;
    InfoBubble* bubble = createInfo(game.show<Layer>());
    bubble->ShowInfoPopup(kScreenCentre, "first");
    game.wait(1.5);
    bubble->ShowInfoPopup(kScreenCentre, "second");
    // The second text has now been up for 2 s. Had the first text's timer kept running, it would
    // have hidden the bubble after only 0.5 s.
    game.wait(2);
    EXPECT_TRUE(game.shows("second"));
    game.wait(0.2);
    EXPECT_FALSE(game.shows("second"));
}

} // namespace
} // namespace quillan
