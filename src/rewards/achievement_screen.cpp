/*
 * Shows the achievements of the running truck as a scrolling list and pays out the diamonds of
 * those that are claimed. The constructor runs the four addAchievement calls, sorts the
 * achievements with listOrder and stacks the rows from the bottom up, keeping the first claimable
 * button for the lesson. A tap on Claim records the claim at once, while the flying prize and its
 * credit follow on timers. Closing refreshes the mark on the menu bar and saves the truck's data.
 */
#include "rewards/achievement_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "catalogue/kitchen_achievements.h"
#include "core/data_save.h"
#include "core/menu_bar.h"
#include "core/scroll_bar.h"
#include "engine/button.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "records/running.h"
#include "rewards/look.h"
#include "rewards/prize.h"

namespace quillan {
namespace {

constexpr ClaimLesson kLesson{
    .seenKey = "isAchivmentOpenForFirstTime", .closeText = "Tap On Button To Close", .closeSpotScale = 0.5f};

constexpr Size kListSize{638, 365};
constexpr float kScrollBarMargin = 5;
constexpr float kRowStep = 110;
constexpr Vec2 kLowestRow{7, 50};
/// The Claim buttons stand in a column of the list, beside their rows.
constexpr float kButtonX = 536;
constexpr float kButtonBelowRow = 20;
constexpr float kFlightAfter = 0.2f;
constexpr float kClaimLock = 0.7f;
constexpr float kLessonScroll = 0.3f;

bool isTaken(AchievementId id) {
    return isClaimed(RunningTruck, id);
}

/// From the bottom of the list to its top: the unclaimed ones first, the nearest to a claim lowest, then the claimed
/// ones. Rows of equal standing keep the places that these swaps leave them in.
std::array<AchievementId, kAchievementCount> listOrder() {
    // Progress and claim are read once per achievement, so the swaps below work on one fixed
    // snapshot. At first the place equals the number.
    struct Place {
        AchievementId id;
        int progress;
        bool claimed;
    };
    std::array<Place, kAchievementCount> places;
    for (AchievementId id = 0; id < kAchievementCount; ++id)
        places[id] = {id, getAchievementPercentage(id), isTaken(id)};
    // Searches downwards from just under the given place and returns -1 if nothing matches, which
    // callers must test before they swap.
    const auto highestWhere = [&places](int below, bool claimed) {
        int place = below - 1;
        while (place >= 0 && places[place].claimed != claimed)
            --place;
        return place;
    };

    // For each claimed achievement, the place of its number trades with the highest place that holds an unclaimed one.
    for (AchievementId id = 0; id < kAchievementCount; ++id) {
        // The record is asked by number, while places[id] may by now hold another achievement.
        // With 0 to 3 and 1 and 3 claimed, the places go from 0 1 2 3 to 0 2 1 3 and then to 0 3 1
        // 2.
        if (isTaken(id))
            if (const int place = highestWhere(kAchievementCount, false); place >= 0)
                std::swap(places[id], places[place]);
    }
    for (int low = 0; low < kAchievementCount; ++low) {
        for (int high = low + 1; high < kAchievementCount; ++high) {
            // Only unclaimed ones trade here, so claimed ones keep their places, and equal
            // progress causes no swap. In the example, with 0 at 20 percent and 2 at 80, the
            // places become 2 3 1 0.
            if (!places[low].claimed && !places[high].claimed && places[low].progress < places[high].progress)
                std::swap(places[low], places[high]);
        }
    }
    // An unclaimed one still above a claimed one trades places with the highest claimed one below it.
    for (int place = kAchievementCount - 1; place >= 0; --place) {
        // Working from the top, each swap lifts a claimed one. The example goes to 2 3 0 1 and
        // then to 2 0 3 1, with both claimed ones on top. Once no claimed one is left below, the
        // rest stays as it is.
        if (!places[place].claimed)
            if (const int claimed = highestWhere(place, true); claimed >= 0)
                std::swap(places[place], places[claimed]);
    }

    std::array<AchievementId, kAchievementCount> order;
    std::ranges::transform(places, order.begin(), &Place::id);
    return order;
}

/// An achieved row is blue, and its texts are light.
void describe(Node* row, AchievementId id, bool achieved) {
    addSprite(row, achievementIcon(id), {52, 55});
    createLabelTTF(row, achievement(id).title,
                   {.size = 30,
                    .box = {345, 36},
                    .at = {107, 85},
                    .color = achieved ? kWhite : kHeadingBlue,
                    .align = HAlign::Left,
                    .anchor = {0, 0.5f}});
    createLabelTTF(row, achievement(id).description,
                   {.size = 20,
                    .box = {345, 28},
                    .at = {107, 50},
                    .color = achieved ? Color{210, 221, 250} : kSlateText,
                    .align = HAlign::Left,
                    .anchor = {0, 0.5f}});
    const int percent = getAchievementPercentage(id);
    MSSprite* bar = addProgressBar(row, "NewAchvProgressBack.png", "NewAchvProgressFill.png", {277, 19}, percent);
    // The percent sign is passed as an argument because a bare one in the pattern would begin a
    // conversion.
    createLabelTTF(bar, format("%d%s", percent, "%"),
                   {.size = 17, .box = {75, 35}, .at = bar->centre(), .shadow = {kBlack, {1, -1}}});
}

} // namespace

// The parts of a row that change with a claim. It owns none of them, so it can be copied freely
// into the button's handler.
struct AchievementScreen::Row {
    Node* diamond;
    Node* reward;
    Node* tick;

    void showAsClaimed() const {
        diamond->hide();
        reward->hide();
        tick->show();
    }
};

AchievementScreen::AchievementScreen()
    : ClaimPopup("NewUIPopupBG1.png", "NewUIPopupClose1.png", {909, 548}, kLesson),
      list_(panel()->add<ScrollView>({.at = {31, 27}}, ScrollView::Direction::Vertical, kListSize,
                                     Size{kListSize.width, kRowStep * kAchievementCount})) {
    // These calls come before listOrder and addRow, which read the progress and the claims.
    addAchievementLevelUnLock();
    addAchievementUnlockAllAppliances();
    addAchievementFullyUpgradeAllAppliances();
    addAchievementUnLockReciepes();

    addTitle("ACHIEVEMENTS", 50, {255, 50}, {354, 425});
    Vec2 at = kLowestRow;
    for (const AchievementId id : listOrder()) {
        Node* button = addRow(id, at);
        // Rows are added from the bottom up, so the first claimable one met is the lowest.
        if (!lowestButton_ && isAchievementClaimable(id))
            lowestButton_ = button;
        at.y += kRowStep;
    }
    addScrollBar(list_, kScrollBarMargin);
    addSprite(inner(), "NewPopupShadow.png", {564, 181});
}

/// Returns the row's Claim button, or null if it has been claimed.
Node* AchievementScreen::addRow(AchievementId id, Vec2 at) {
    const bool claimable = isAchievementClaimable(id);
    // A claimed achievement still counts as achieved, so it keeps the blue card.
    const bool achieved = claimable || isTaken(id);
    MSSprite* card = addSprite(list_->content(), achieved ? "NewAchvBackapnel_1.png" : "NewAchvBackapnel.png",
                               {.at = at, .anchor = {0, 0.5f}});
    describe(card, id, achieved);
    const Row row{
        .diamond = addSprite(card, "NewUIDiamond.png", {523, 84}, 1),
        .reward = createLabelTTF(card, format("%d", achievement(id).diamonds),
                                 {.size = 34,
                                  .box = {50, 40},
                                  .at = {551, 85},
                                  .color = achieved ? kWhite : kHeadingBlue,
                                  .anchor = {0, 0.5f}}),
        .tick = addSprite(card, "NewDRightMark.png", {.at = {565, card->centre().y}, .depth = 1, .hidden = true}),
    };
    if (isTaken(id)) {
        row.showAsClaimed();
        return nullptr;
    }

    // The button is a child of the list and not of the card. An achievement that can't be claimed
    // yet gets a plain picture in its place, which has no handler.
    Node* button = nullptr;
    if (claimable) {
        Button* enabled =
            addListButton(list_->content(), "NewAchvClamBTNEnable.png", Vec2{kButtonX, at.y - kButtonBelowRow},
                          [this, id, row] { ClaimButtonPressed(id, row); });
        enabled->setPressedPicture("NewAchvClamBTNPress.png");
        button = enabled;
    } else {
        button = addSprite(list_->content(), "NewAchvClamBTNDisable.png", Vec2{kButtonX, at.y - kButtonBelowRow});
    }
    // ClaimButtonPressed finds the button among the list's children by this tag.
    button->setTag(id);
    addCaption(button, "Claim", 40, {30, 24}, {1, 4});
    return button;
}

// The claim is recorded before any delay, so the row already counts as claimed while the prize is
// in flight. The timers take copies of what they need, since the row refers to the copy inside the
// tapped button's handler.
void AchievementScreen::ClaimButtonPressed(AchievementId id, const Row& row) {
    list_->content()->childByTag(id)->hide();
    row.showAsClaimed();
    setClaimed(RunningTruck, id);
    pointAtClose();

    // The bar is held until the lock ends after 0.7 seconds. The flight starts within that time,
    // at 0.2.
    holdBar();
    lockThen(kClaimLock, [this] { releaseBar(); });
    after(kFlightAfter, [this, source = row.diamond] { flyPrize(Currency::Diamonds, source, this); });
    after(kFlightAfter + kPrizeCreditDelay, owe({Currency::Diamonds, achievement(id).diamonds}));
}

// Without a claimable row there is nothing to point at, so the lesson is skipped. Otherwise it
// scrolls to the bottom, and only when that has ended is the button pointed at, in its final
// place.
void AchievementScreen::beginLesson() {
    if (!lowestButton_)
        return;
    list_->scrollToPercent(100, kLessonScroll);
    lockThen(kLessonScroll, [this] {
        // The lesson lasts until the popup closes. A drag must not take the button out of its spotlight.
        const auto pinList = [this] { list_->scrollToPercent(100); };
        pinList();
        schedule("pin", 0, pinList);
        pointAtClaim(lowestButton_);
    });
}

// The bar may be missing, so it is tested first. The data is saved here, once for the whole visit,
// and before the base class closes the popup.
void AchievementScreen::close() {
    if (MenuBar* bar = hostingBar())
        bar->checkAchivExlamation();
    DataSave::SaveTruckData(RunningCountry, RunningTruck);
    ClaimPopup::close();
}

} // namespace quillan
