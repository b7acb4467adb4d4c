/*
 * Checks which nodes hear a touch, and how scroll views, buttons and scene changes cut one short.
 * Touches go straight to the director, and whatever hears them adds to the fixture's `log`, so one
 * string shows who was reached and in what order.
 */
#include "engine/button.h"
#include "engine/engine_fixture.h"
#include "engine/scroll_view.h"

namespace quillan {
namespace {

/// Logs its letter for a beginning, and in upper case for an end.
class Listener : public Layer {
public:
    Listener(std::string& log, char letter, bool claims) : log_(log), letter_(letter), claims_(claims) {
        setTouchEnabled(true);
    }
    bool onTouchesBegan(const Touch&) override {
        log_ += letter_;
        return claims_;
    }
    void onTouchesEnded(const Touch&) override { log_ += static_cast<char>(letter_ - 'a' + 'A'); }

private:
    std::string& log_;
    char letter_;
    bool claims_;
};

struct TouchTest : EngineTest {
    // Clears the log first, so the result holds this touch alone.
    std::string drag(Vec2 from, Vec2 to) {
        log.clear();
        director().touchBegan(from);
        director().touchMoved(to);
        director().touchEnded(to);
        return log;
    }
    std::string tap(Vec2 at = {}) { return drag(at, at); }
};

TEST_F(TouchTest, FrontMostFirstAndOnlyAClaimedTouchEndsOrIsSwallowed) {
    Node* front = scene->add<Listener>({.depth = 2}, log, 'a', false);
    Node* back = scene->add<Listener>({}, log, 'c', true);
    Node* middle = scene->add<Listener>({.depth = 1, .hidden = true}, log, 'b', true);
    // Swallowing has no effect here, because `front` never claims a touch: "abcBC" shows all three
    // hearing the beginning and only the two claimants the end. It also shows that a hidden layer
    // still hears touches.
    front->setSwallowsTouches(true);
    EXPECT_EQ(tap(), "abcBC");
    middle->setSwallowsTouches(true);
    EXPECT_EQ(tap(), "abB");
    middle->setTouchEnabled(false);
    EXPECT_EQ(tap(), "acC");
    back->pause();
    EXPECT_EQ(tap(), "a");
    back->resume();
    EXPECT_EQ(tap(), "acC");
}

TEST_F(TouchTest, ADragInAScrollViewScrollsAndCancelsTheTap) {
    auto* view = scene->add<ScrollView>({}, ScrollView::Direction::Vertical, Size{200, 200}, Size{200, 600});
    view->content()->add<Button>({.at = Vec2{100, 570}}, "row", logs("tapped"));
    // The content starts at its top, y = 200 - 600 = -400, so the row at 570 appears at 170.
    EXPECT_EQ(tap({100, 170}), "tapped");
    // Moving up by 40 takes the content from -400 to -360 and the row to 210, above the view's
    // edge at 200.
    EXPECT_EQ(drag({100, 150}, {100, 190}), "");
    EXPECT_EQ(view->content()->position().y, -360);
    EXPECT_EQ(tap({100, 220}), "") << "the part that is clipped away";

    // Pulls the content down past its limit of -400.
    drag({100, 150}, {100, 0});
    wait(2);
    EXPECT_EQ(view->content()->position().y, -400) << "bounced back to the top";
}

TEST_F(TouchTest, ATouchThatIsCutOffTapsNothingAndLetsTheListSpringBack) {
    const std::pair<const char*, std::function<void(Button&)>> cuts[] = {
        {"paused", [](Button& row) { row.pause(); }},
        {"disabled", [](Button& row) { row.setTouchEnabled(false); }},
        {"hidden", [](Button& row) { row.hide(); }},
        {"removed", [](Button& row) { row.remove(); }},
        {"covered", [this](Button&) { scene->add<Listener>({}, log, 'p', true)->setSwallowsTouches(true); }},
    };
    for (const auto& [name, cut] : cuts) {
        scene->removeChildren();
        auto* view = scene->add<ScrollView>({}, ScrollView::Direction::Vertical, Size{200, 200}, Size{200, 600});
        const Handle row = view->content()->add<Button>({.at = Vec2{100, 570}}, "row", logs("tapped"));
        row->setPressedPicture("pressed");
        director().touchBegan({100, 170});
        director().touchMoved({100, 165});
        cut(*row.get());
        director().touchEnded({100, 165});
        // A removed row leaves an empty handle; the others must have put off their pressed
        // picture.
        EXPECT_TRUE(!row || row->pictureName() == "row") << name;
        wait(2);
        EXPECT_EQ(log, "") << name;
        EXPECT_EQ(view->content()->position().y, -400) << name;
    }
}

TEST_F(TouchTest, ATapHeldAcrossASceneChangeEndsNowhereAndAFadeTakesNone) {
    scene->add<Listener>({}, log, 'a', true);
    director().touchBegan({});
    director().replaceScene(sceneOf<Listener>(log, 'b', true), 1);
    wait(2);
    // The claimant went away with its scene, and the new scene never heard this touch begin.
    director().touchEnded({});
    EXPECT_EQ(log, "a");

    director().replaceScene(sceneOf<Listener>(log, 'c', true), 1);
    // Three quarters into a fade of one second; the next wait takes it past the end.
    wait(0.75f);
    EXPECT_EQ(tap(), "");
    wait(0.5f);
    EXPECT_EQ(tap(), "cC");
}

} // namespace
} // namespace quillan
