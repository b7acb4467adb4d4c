/*
 * Builds the popup of today's challenges, one row each, above a countdown to local midnight. The
 * constructor fills `rows_` from the challenge records, and `claimable` in each row then decides
 * both whether its button answers and where the lesson points. A claim clears that flag, records
 * the row, pays the coins and greys the row, while closing lets the menu bar refresh itself.
 */
#include "rewards/daily_challange.h"

#include <algorithm>

#include "core/menu_bar.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "records/language.h"
#include "rewards/look.h"
#include "rewards/prize.h"

namespace quillan {
namespace {

constexpr ClaimLesson kLesson{
    .seenKey = "isDailyChallangeOpenForFirstTime", .closeText = "Tap On Button To Close Popup", .closeSpotScale = 0.7f};

constexpr Vec2 kBoxes[kChallengesPerDay] = {{372, 381}, {579, 381}, {785, 381}};
constexpr Color kClaimedGrey{100, 100, 100};
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Subtracts the seconds since midnight from a whole day. At 22:30:15 that is 86400 - 81015 = 5385,
// shown as 01:29:45; at midnight itself it shows 24:00:00.
std::string timeUntilMidnight() {
    const std::tm now = localTime();
    const int left = kSecondsPerDay - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
    return format("%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
}

void describe(Node* box, DailyChallengeKind kind) {
    const DailyChallenge& challenge = dailyChallenge(kind);
    // Capped so that overshooting cannot fill the bar past its end: 7 of 5 is shown as 5/5 and 100
    // percent. Below the target the float division keeps fractions, so 3 of 8 gives 37.5.
    const int progress = std::min(getDailyChallangeValue(kind), challenge.target);
    const Vec2 middle = box->centre();
    addSprite(box, dailyChallengeIcon(kind), {.at = {middle.x, 201}, .scale = 0.9f});
    createLabelTTF(box, challenge.title,
                   {.size = 45, .box = {160, 50}, .at = {100, 279}, .color = kMessageBlue, .lineSpacing = -4});
    createLabelTTF(
        box, isChallengeComplete(kind) ? "Completed" : challenge.description,
        {.size = 28, .box = {180, 48}, .at = middle - Vec2{0, 55}, .color = {87, 110, 129}, .lineSpacing = -2});
    const Vec2 barAt = middle - Vec2{0, 10};
    addProgressBar(box, "NewDC_Progress_1.png", "NewDC_Progress_2.png", barAt, progress * 100.0f / challenge.target);
    createLabelTTF(box, format("%d/%d", progress, challenge.target),
                   {.size = 55, .box = {120, 25}, .at = {106, 145}, .shadow = {kBlack, {1, -1}}, .depth = 10});
}

void showAsClaimed(Node* box, Node* button) {
    button->hide();
    for (const auto& child : box->children())
        child->setTint(kClaimedGrey);
}

} // namespace

DailyChallange::DailyChallange() : ClaimPopup("NewUIPopupBG5.png", "NewUIPopupClose4.png", {910, 548}, kLesson) {
    addTitle("DAILY CHALLENGE", 50, {260, 40}, {355, 428});
    addCountdown();
    for (int index = 0; index < kChallengesPerDay; ++index)
        addRow(index);
}

void DailyChallange::addCountdown() {
    MSSprite* strip = addSprite(inner(), "NewDC_Timer.png", {576, 168});
    createLabelTTF(strip, "New Challenges In", {.size = 50, .box = {200, 28}, .at = {110, 75}, .color = kMessageBlue});
    Label* countdown = createLabelTTF(strip, timeUntilMidnight(),
                                      {.size = 32,
                                       .box = {132, 54},
                                       .at = {75, 33},
                                       .color = {91, 114, 132},
                                       .align = HAlign::Left,
                                       .anchor = {0, 0.5f}});
    // Scheduled on the label itself, so the callback belongs to the node whose pointer it
    // captures.
    countdown->schedule("tick", 0, [countdown] { countdown->setText(timeUntilMidnight()); });
}

void DailyChallange::addRow(int index) {
    const DailyChallengeKind kind = todaysChallenge(index);
    const bool complete = isChallengeComplete(kind);
    const int coins = dailyChallenge(kind).coins;

    // The tap condition below and the delayed call in `claim` keep references to this row. They
    // stay valid because `rows_` is a fixed array inside the popup; a container that moves its
    // elements would break them.
    Row& row = rows_[index];
    row.box = addSprite(inner(), "NewDC_Box.png", kBoxes[index]);
    describe(row.box, kind);
    row.button = addSprite(row.box, complete ? "NewDC_PriceButton.png" : "NewDC_PriceButtonDisable.png", {100, 36});
    row.coin = addSprite(row.button, "NewDC_Coin.png", complete ? Vec2{35, 36} : Vec2{45, 32});
    createLabelTTF(row.button, complete ? format("%s %d", MultiLanguage("Claim").c_str(), coins) : format("%d", coins),
                   {.size = 34, .box = {116, 36}, .at = row.button->centre() + (complete ? Vec2{15, 4} : Vec2{15, 0})});

    // An unfinished row shows only its coins, a finished one offers Claim, and one claimed earlier
    // is greyed from the start. Only the second kind is claimable.
    row.claimable = complete && !isChallengeRowClaimed(index);
    if (complete && !row.claimable)
        showAsClaimed(row.box, row.button);
    onTap(row.button, [this, index] { claim(index); }, {.delay = 0, .when = [&row] { return row.claimable; }});
}

void DailyChallange::claim(int index) {
    Row& row = rows_[index];
    // Cleared before anything else, because the button stays visible for another half second and a
    // second tap would pay again.
    row.claimable = false;
    pointAtClose();
    claimChallengeRow(index);
    payPrize({Currency::Coins, dailyChallenge(todaysChallenge(index)).coins}, row.coin, this);
    // The coin sits on the button, so hiding the button at once would also hide the node that
    // `payPrize` has just been given.
    after(0.5f, [&row] { showAsClaimed(row.box, row.button); });
}

void DailyChallange::beginLesson() {
    // Takes the first claimable row from the left. With none there is no hint, and the lesson
    // stays unseen.
    const auto row = std::find_if(rows_.begin(), rows_.end(), [](const Row& each) { return each.claimable; });
    if (row != rows_.end())
        pointAtClaim(row->button);
}

void DailyChallange::close() {
    // The popup may have no hosting bar; the base class closes it either way.
    if (MenuBar* bar = hostingBar())
        bar->CheckDCExlamation();
    ClaimPopup::close();
}

} // namespace quillan
