/*
 * Fills the top panel with three fixed icons and a button for each other chosen booster, all
 * hidden at first. showEntry() and showGift() reveal them through present(), which grows a large
 * copy, flies it to the hidden place and has the place shown at the end. A booster's tag links it
 * to its sprite, so placeOf() finds the place of either kind.
 */
#include "hud/booster_bar.h"

#include <algorithm>

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/particles.h"
#include "hud/level_boosters.h"
#include "hud/reward_flight.h"

namespace quillan {
namespace {

struct IconPlace {
    BoosterId booster;
    Vec2 at;
};

constexpr std::array<IconPlace, 3> kIcons{{{BoosterId::NoBurning, {854, 613}},
                                           {BoosterId::MoreCustomers, {893, 613}},
                                           {BoosterId::ZeroCookingTime, {932, 613}}}};
// The first button takes the right-hand place. There are two places, and at() throws for a third
// button.
constexpr std::array<Vec2, 2> kButtonsAt{{{243, 607}, {173, 607}}};
constexpr Vec2 kBadgeAt{80, 19};
constexpr LabelStyle kCountLabel{.size = 30, .box = {35, 35}, .at = {21, 25}, .outline = {{162, 0, 165}, 2}};
constexpr int kEmptyOpacity = 150;
constexpr int kShineExtraParticles = 23;
constexpr int kLargePictureDepth = 10;
constexpr int kEntrySpacing = 100;
constexpr float kEntryStagger = 0.08f;

/// The seconds of each step of a large picture's way to its place.
struct ShowTiming {
    float grow, hop, hold, fly, shrink;
    /// From the start until the place shows.
    float reveal;
};

// Grow and hop run together, so the longer one counts: 0.3 + 0.5 + 1 + 0.1 = 1.9, when the large
// picture has just shrunk away.
constexpr ShowTiming kEntryTiming{.grow = 0.2f, .hop = 0.3f, .hold = 0.5f, .fly = 1, .shrink = 0.1f, .reveal = 1.9f};
// Here 0.5 + 0.2 + 0.5 + 0.3 = 1.5, so the place shows 0.1 seconds after the large picture has
// gone.
constexpr ShowTiming kGiftTiming{.grow = 0.3f, .hop = 0.5f, .hold = 0.2f, .fly = 0.5f, .shrink = 0.3f, .reveal = 1.6f};

int tagOf(BoosterId booster) {
    return static_cast<int>(booster);
}

// Starts two timelines at once, one on the place and one on the large picture. The large one
// shares the place's parent, so `from` and the place's position are in the same space. In flight
// it goes to the place's own scale, 0.4 for an icon or 0.7 for a button.
void present(
    BoosterId booster, Vec2 from, Sprite* place, const ShowTiming& timing, float wait,
    std::function<void()> onDone = [] {}) {
    place->run(act::sequence({act::delay(wait + timing.reveal), act::show()}));
    Sprite* large =
        addSprite(place->parent(), getBoosterImage(booster), {.at = from, .depth = kLargePictureDepth, .scale = 0});
    large->run(act::sequence({
        act::delay(wait),
        act::together({act::scaleTo(timing.grow, 1), act::hop(timing.hop, 10)}),
        act::delay(timing.hold),
        act::together({flyInCurve(timing.fly, from, place->position(), Ease::SineOut),
                       act::scaleTo(timing.fly, place->scaleX())}),
        act::scaleTo(timing.shrink, 0),
        act::call(std::move(onDone)),
        act::removeSelf(),
    }));
}

} // namespace

BoosterBar::BoosterBar() {
    for (const auto& [booster, at] : kIcons)
        addIcon(booster, at);
    std::copy_if(kBoosters.begin(), kBoosters.end(), std::back_inserter(chosen_), getBoosterSelectedFromStartUp);
    // The icons must exist by now: a booster that placeOf() finds already has one and gets no
    // button.
    for (BoosterId booster : chosen_)
        if (!placeOf(booster))
            addButton(booster, kButtonsAt.at(buttons_.size()));

    isMoreCustomer = getBoosterSelectedFromStartUp(BoosterId::MoreCustomers);
    isNoCookingTime = getBoosterSelectedFromStartUp(BoosterId::ZeroCookingTime);
    isBoosterNoBurning = getBoosterSelectedFromStartUp(BoosterId::NoBurning);
    isNoBurning = isBoosterNoBurning;
}

void BoosterBar::addIcon(BoosterId booster, Vec2 at) {
    const bool chosen = getBoosterSelectedFromStartUp(booster);
    Sprite* icon = addSprite(this, chosen ? getBoosterImage(booster) : getBoosterImageDisable(booster),
                             {.at = at, .scale = 0.4f, .hidden = true, .tag = tagOf(booster)});
    auto* shine = icon->add<ParticleSystem>({.at = icon->centre(), .scale = 2}, "TopPanelShine.plist",
                                            ParticleSystem::Start::Stopped);
    shine->style().count += kShineExtraParticles;
    if (chosen)
        shine->restart();
}

void BoosterBar::addButton(BoosterId booster, Vec2 at) {
    Sprite* picture =
        addSprite(this, getBoosterImage(booster), {.at = at, .scale = 0.7f, .hidden = true, .tag = tagOf(booster)});
    Sprite* badge = addSprite(picture, "New_CommonBoosterCountBG.png", kBadgeAt);
    buttons_.push_back({booster, picture, createLabelTTF(badge, "", kCountLabel)});
    buttons_.back().refresh();
}

void BoosterBar::Button::refresh() const {
    const int stock = getBooster(booster);
    count->setText(format("%d", stock));
    if (stock < 1)
        picture->setOpacity(kEmptyOpacity);
}

// The result points into buttons_, which only the constructor fills, so it stays good as long as
// the bar.
const BoosterBar::Button* BoosterBar::buttonOf(BoosterId booster) const {
    for (const Button& button : buttons_)
        if (button.booster == booster)
            return &button;
    return nullptr;
}

Sprite* BoosterBar::placeOf(BoosterId booster) const {
    return static_cast<Sprite*>(childByTag(tagOf(booster)));
}

float BoosterBar::showEntry() {
    const int count = static_cast<int>(chosen_.size());
    for (int i = 0; i < count; ++i) {
        // The integer division drops the half: three boosters start at -100, 0 and 100 from the
        // centre, two at -100 and 0.
        const Vec2 from = kScreenCentre + Vec2{(i - count / 2) * kEntrySpacing, 0};
        present(chosen_[i], from, placeOf(chosen_[i]), kEntryTiming, kEntryStagger * static_cast<float>(i));
    }
    // Three boosters give 2.24 seconds; the last of them starts at 0.16 and is done at 2.06.
    return kEntryStagger * static_cast<float>(count) + 2;
}

void BoosterBar::showGift(std::function<void()> onDone) {
    Sprite* icon = placeOf(BoosterId::NoBurning);
    // An icon that wasn't chosen wears the disabled picture until now. The no-burning flags aren't
    // touched here.
    icon->setTexture(getBoosterImage(BoosterId::NoBurning));
    present(BoosterId::NoBurning, kScreenCentre, icon, kGiftTiming, 0, std::move(onDone));
}

} // namespace quillan
