/*
 * Shows short texts that pop up at a point, rise and fade. The constructor fills four pools with
 * hidden labels, and rise picks one that has no running action, so labels are reused rather than
 * created during play. Tips and coins get their ink once, while combo and praise labels are
 * painted anew after each successful rise. If a pool has no idle label, the text is dropped.
 */
#include "hud/rising_texts.h"

#include <algorithm>

#include "core/labels.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/random.h"
#include "records/language.h"

namespace quillan {
namespace {

constexpr float kFontSize = 35;
constexpr float kCoinFontSize = 40;
constexpr Vec2 kRise{0, 50};
constexpr Vec2 kShadowOffset{2, 2};
constexpr int kComboCountTag = 1;

constexpr std::array kAppreciationWords{"Yummy!",   "Delicious!", "Tasty!",   "Yumm!", "Fresh!",   "Great!", "Wow!",
                                        "Love It!", "Best!",      "Amazing!", "Cool!", "Perfect!", "Nice!"};

struct Ink {
    Color text;
    Outline outline;
};

constexpr Ink kTipsInk{kRed, {kWhite, 3}};
constexpr Ink kCoinInk{{65, 126, 29}, {kWhite, 3}};
constexpr Ink kBlueComboInk{{0, 0, 255}, {kWhite, 2}};
constexpr Ink kYellowComboInk{{255, 255, 0}, {kBlack, 2}};
constexpr Ink kYellowPraiseInk{{255, 254, 53}, {{214, 64, 3}, 2}};
constexpr Ink kGreenPraiseInk{{43, 255, 53}, {{7, 46, 3}, 2}};
constexpr Ink kCyanPraiseInk{{30, 252, 255}, {{6, 83, 10}, 2}};

bool coinToss() {
    return randomBelow(2) == 1;
}

// The first toss decides on yellow and the second between green and cyan, so fair tosses give
// yellow half the time and the others a quarter each.
const Ink& drawPraiseInk() {
    if (coinToss())
        return kYellowPraiseInk;
    return coinToss() ? kGreenPraiseInk : kCyanPraiseInk;
}

void paint(Label* label, const Ink& ink) {
    label->setTextColor(ink.text);
    label->setOutline(ink.outline.color, ink.outline.width);
}

// Outside English the system font is used at size 35 whatever was asked for, so coin texts are
// larger than the rest in English alone. The language is read when the label is created.
Label* addFreeLabel(Node* parent, float fontSize, const Placement& placement) {
    const bool english = LanguageID == kEnglish;
    return parent->add<Label>(placement, "", english ? kGameFont : kSystemFont, english ? fontSize : kFontSize);
}

std::string amountOf(int amount, const char* unit) {
    return format("+%d %s", amount, MultiLanguage(unit).c_str());
}

} // namespace

RisingTexts::RisingTexts()
    : tipsLabels_(createPool(kFontSize)), comboLabels_(createPool(kFontSize)),
      appreciationLabels_(createPool(kFontSize)), coinLabels_(createPool(kCoinFontSize)) {
    for (Label* label : tipsLabels_)
        paint(label, kTipsInk);
    for (Label* label : coinLabels_)
        paint(label, kCoinInk);
    for (Label* label : appreciationLabels_)
        label->setShadow(kWhite, kShadowOffset);
    for (Label* label : comboLabels_) {
        label->setShadow(kWhite, kShadowOffset);
        // The count is a child of the word, so it moves and scales along with it.
        addFreeLabel(label, kFontSize, {.tag = kComboCountTag})->setShadow(kWhite, kShadowOffset);
    }
}

RisingTexts::Pool RisingTexts::createPool(float fontSize) {
    Pool pool;
    for (Label*& label : pool)
        label = addFreeLabel(this, fontSize, {.hidden = true});
    return pool;
}

// A label is busy from the moment it is given its action, even while it still waits out its delay.
// A tips text waits 0.2 seconds, rises for 1 and fades for 0.2, so its label is free again after
// 1.4. Returns null when all labels are busy.
Label* RisingTexts::rise(const Pool& pool, const std::string& text, Vec2 point, float delay, float seconds) {
    const auto idle = std::find_if(pool.begin(), pool.end(), [](const Label* label) { return !label->hasActions(); });
    if (idle == pool.end())
        return nullptr;
    Label* label = *idle;
    label->setText(text);
    label->setPosition(point);
    // The last use left the label moved, faded and at full scale, so all of that is reset.
    // Starting from no height, it unfolds upright as it bounces to full size.
    label->setScale(0.5f, 0);
    label->setOpacity(255);
    label->run(
        act::sequence({act::delay(delay), act::show(),
                       act::together({act::ease(Ease::BounceOut, act::scaleTo(0.5f, 1)), act::moveBy(seconds, kRise)}),
                       act::fadeOut(0.2f), act::hide()}));
    return label;
}

void RisingTexts::ShowTipsText(Vec2 point, int tips) {
    rise(tipsLabels_, amountOf(tips, "Tips"), point, 0.2f, 1);
}

void RisingTexts::ShowCoinText(Vec2 point, int coins) {
    rise(coinLabels_, amountOf(coins, "Coins"), point, 0, 1);
}

void RisingTexts::ShowComboText(Vec2 point, int count) {
    Label* label = rise(comboLabels_, MultiLanguage("Combo"), point, 0.5f, 1);
    // Without a label there is no count to set either.
    if (!label)
        return;
    auto* countLabel = static_cast<Label*>(label->childByTag(kComboCountTag));
    countLabel->setText(format("+%d", count));
    // The offset depends on the width, so the count's text must be set first.
    countLabel->setPosition({-countLabel->width() / 1.5f, label->height() / 2});
    countLabel->setOpacity(255);
    // The count fades through its own action. Its 1.5 seconds match the word's delay of 0.5 and
    // rise of 1, so both fade together; a change to one must be made to the other.
    countLabel->run(act::sequence({act::delay(1.5f), act::fadeOut(0.2f)}));

    const Ink& ink = coinToss() ? kBlueComboInk : kYellowComboInk;
    paint(label, ink);
    paint(countLabel, ink);
}

void RisingTexts::showAppriciationText(Vec2 point) {
    const char* word = kAppreciationWords[randomBelow(kAppreciationWords.size())];
    // The praise waits 1 second and rises for 2, so with the fade it keeps its label for 3.2
    // seconds.
    if (Label* label = rise(appreciationLabels_, MultiLanguage(word), point, 1, 2))
        paint(label, drawPraiseInk());
}

} // namespace quillan
