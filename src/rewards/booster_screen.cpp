/*
 * Builds the popup that lists the boosters and opens a confirmation for the one whose button is
 * tapped. The table of offers and kBoosters run in parallel, and boosterIndex picks both a
 * booster's texts and its place in the list. No stock changes here: the badge reads the count
 * again and again, so it shows a purchase without being told.
 */
#include "rewards/booster_screen.h"

#include "core/menu_bar.h"
#include "core/scroll_bar.h"
#include "engine/button.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "hud/booster_cnfrm.h"
#include "rewards/look.h"

namespace quillan {
namespace {

struct BoosterOffer {
    const char* name;
    const char* description;
    int diamonds;
    // Offers that leave this out are sold in threes; Auto Serve sets its own text.
    const char* pack = "Buy 3";
};

// The entries have to stand in the order that boosterIndex gives. The assertion below compares
// only the number of entries, so two swapped ones would still compile and show the wrong name and
// price.
constexpr BoosterOffer kOffers[] = {
    {"Auto Serve", "Serve All Present Customers", 65, "Buy 1"},   {"No Burning", "No Food Will Be Burn", 60},
    {"Patience Bomb", "Customer Will Not Lose The Patience", 25}, {"Zero Cooking Time", "Zero Cooking Time", 50},
    {"More Customers", "Get More Customer To Serve", 45},
};
static_assert(std::size(kOffers) == kBoosters.size());

constexpr Vec2 kListAt{256, 165};
constexpr Size kListSize{630, 357};
constexpr float kScrollBarMargin = 5;
constexpr float kRowStep = 113;
constexpr Vec2 kLowestRow{kListSize.width / 2 - 1, 58};
constexpr Vec2 kButtonFromRow{224, -15};
constexpr int kConfirmationDepth = 100;
constexpr int kConfirmationTag = 582;

void addTexts(Node* row, const BoosterOffer& offer) {
    createLabelTTF(row, offer.name,
                   {.size = 40,
                    .box = {350, 40},
                    .at = {105, row->height() - 5},
                    .color = kHeadingBlue,
                    .align = HAlign::Left,
                    .verticalAlign = VAlign::Top,
                    .anchor = {0, 1}});
    createLabelTTF(row, offer.description,
                   {.size = 20,
                    .box = {350, 35},
                    .at = {105, 20},
                    .color = {90, 113, 131},
                    .align = HAlign::Left,
                    .verticalAlign = VAlign::Bottom,
                    .anchor = {0, 0}});
    createLabelTTF(row, offer.pack, {.size = 40, .box = {120, 30}, .at = {537, 85}, .color = kHeadingBlue});
}

void addStock(Node* row, BoosterId booster) {
    MSSprite* badge = addSprite(row, "New_CommonBoosterCountBG.png", {69, 83}, 1);
    Label* count = addCaption(badge, "", 35, {5, 5}, {-2.5f, 2.5f});
    count->setOutline({126, 0, 128}, 1);
    // An interval of 0 runs this on each frame. The call before it fills in the count at once, as
    // the label is created empty.
    const auto refresh = [count, booster] { count->setText(format("%d", getBooster(booster))); };
    refresh();
    count->schedule("stock", 0, refresh);
}

} // namespace

BoosterScreen::BoosterScreen(std::string_view opener) : MenuPopup("NewUIPopupBG3.png", {575, 360}, TouchPhase::Ended) {
    setName(opener);
    addTitle("BOOSTERS", 40, {230, 50}, {353, 428});
    addCloseButton("NewUIPopupClose2.png", {907, 551});

    // Five rows of 113 make a content height of 565 in a window of 357, so 208 of it is out of
    // view.
    auto* list = inner()->add<ScrollView>({.at = kListAt}, ScrollView::Direction::Vertical, kListSize,
                                          Size{kListSize.width, kRowStep * kBoosters.size()});
    for (const BoosterId booster : kBoosters)
        addRow(list->content(), booster);
    addScrollBar(list, kScrollBarMargin);
    addSprite(inner(), "NewPopupShadow.png", {565, 190});

    // Running up from the last row shows that there are more than fit.
    list->scrollToPercent(100);
    list->after(0.5f, [list] { list->scrollToPercent(0, 0.3f); });
}

void BoosterScreen::addRow(Node* list, BoosterId booster) {
    const BoosterOffer& offer = kOffers[boosterIndex(booster)];
    // Heights grow upwards, so the index is turned round to put the first booster on top: index 0
    // lands at 58 + 4 * 113 = 510, and index 4 at 58.
    const Vec2 at = kLowestRow + Vec2{0, kRowStep * (std::ssize(kOffers) - 1 - boosterIndex(booster))};
    MSSprite* row = addSprite(list, "NewBS_Panel.png", at);
    addSprite(row, getBoosterImage(booster), {50, 54});
    addTexts(row, offer);
    addStock(row, booster);

    Button* buy =
        addListButton(list, "NewBS_Button.png", at + kButtonFromRow, [this, booster] { PurchaseBTNPressed(booster); });
    buy->setPressedPicture("NewBS_Button2.png");
    addSprite(buy, "NewUI_TP_BoxItem_1.png", {.at = {32, 31}, .scale = 0.8f});
    createLabelTTF(buy, format("%d", offer.diamonds), {.size = 55, .box = {90, 45}, .at = {90, buy->centre().y + 5}});
}

void BoosterScreen::PurchaseBTNPressed(BoosterId booster) {
    const BoosterOffer& offer = kOffers[boosterIndex(booster)];
    // Name and price go along with the booster, so the confirmation shows the same offer as the
    // row.
    add<BoosterCnfrm>({.depth = kConfirmationDepth, .tag = kConfirmationTag}, booster, offer.name, offer.diamonds);
}

// With the name "FromStart" and a bar, the bar is told to add the level screen, and the base close
// is not called. Without a bar the popup just closes, whatever its name.
void BoosterScreen::close() {
    if (MenuBar* bar = hostingBar(); bar && name() == "FromStart")
        bar->AddLevelscreen();
    else
        MenuPopup::close();
}

} // namespace quillan
