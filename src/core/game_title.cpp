/*
 * Builds the emblem from stacked sprites, then adds the name as loose letters or as one translated
 * picture. The lively look also dances, once at building and then at a fixed interval. A dance
 * begins with the cap, which sets off the emblem's and the words' movements once it has stretched.
 * Those movements use the leaf, which only the lively look creates, so a still title must not
 * start a dance.
 */
#include "core/game_title.h"

#include "core/anchors.h"
#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "records/language.h"

namespace quillan {
namespace {

// The order counts: the first place takes picture 1 and the seventh takes picture 7.
constexpr Vec2 kLetterPlaces[] = {{81, 384}, {143, 393}, {198, 396}, {261, 395}, {318, 395}, {369, 387}, {436, 382}};
constexpr float kLetterScale = 1.4f;
constexpr float kRingDegreesPerSecond = 20;
// Must outlast a dance. The cap stretches for 0.5 s, then the third word needs 2.1 s, so the whole
// takes 2.6 s.
constexpr float kSecondsBetweenDances = 5;

} // namespace

GameTitle::GameTitle(Look look) {
    addEmblem(look == Look::Lively);
    addWords();
    if (look == Look::Lively) {
        TitleAction();
        schedule("TitleAction", kSecondsBetweenDances, [this] { TitleAction(); });
    }
}

void GameTitle::addEmblem(bool lively) {
    if (lively)
        addSprite(this, "NewMainTitlleColorGlow.png", {.at = {243, 378}, .scale = 1.3f});
    else
        addSprite(this, "NewMainTitleGlow.png", {261, 428});
    addSprite(this, "NewMainTitleShadow.png", {261, 423});
    Node* outerRing = addSprite(this, "NewMainTitleRound1.png", {258, 413});
    Node* innerRing = addSprite(this, "NewMainTitleRound2.png", {258, lively ? 418 : 416});
    addSprite(this, "NewMainTitleWood.png", {260, 416});
    if (lively) {
        // Steps of 20 degrees a second make a full turn in 18 s; the inner ring turns the opposite
        // way.
        outerRing->run(act::forever(act::rotateBy(1, kRingDegreesPerSecond)));
        innerRing->run(act::forever(act::rotateBy(1, -kRingDegreesPerSecond)));
        // Starts folded, at scale 0 and turned by -90, so that the dance's turn of +90 brings it
        // upright.
        leaf_ = addSprite(this, "NewMainTitlleleaf.png", {.at = {373, 483}, .scale = 0, .rotation = -90});
    }
    cap_ = addSprite(this, "NewMainTitlleCap.png", {.at = {244, 450}, .anchor = kFoot});
    addSprite(this, "NewMainTitleBoard1.png", {262, 419});
    addSprite(this, "NewMainTitleBoard2.png", {257, 322});
    spoon_ = addSprite(this, "NewMainTitlleSpoon.png", {110, 482});
}

void GameTitle::addWords() {
    // Here `letters_` stays empty and both word pointers stay null, which is why `TitleAction`
    // checks `letters_` before it animates the words.
    if (LanguageID != kEnglish) {
        addSprite(this, format("MainMultiTitle_%d.png", LanguageID), {.at = {262, 306}, .anchor = kFoot});
        return;
    }
    int number = 0;
    for (const Vec2 at : kLetterPlaces) {
        const std::string picture = format("NewTitleQuillan%d.png", ++number);
        letters_.push_back(addSprite(this, picture, {.at = at, .anchor = kFoot, .scale = kLetterScale}));
    }
    secondWord_ = addSprite(this, format("NewMainTitle%d.png", 2), {256, 336});
    thirdWord_ = addSprite(this, format("NewMainTitle%d.png", 3), {261, 274});
}

void GameTitle::TitleAction() {
    const auto dance = [this] {
        animateEmblem();
        if (!letters_.empty())
            animateWords();
    };
    cap_->run(act::sequence(
        {act::scaleTo(0.5f, 1, 1.2f), act::call(dance), act::ease(Ease::ElasticOut, act::scaleTo(1, 1))}));
}

void GameTitle::animateEmblem() {
    const auto unfurl = [](float seconds, float scale, float degrees) {
        return act::ease(Ease::ElasticInOut,
                         act::together({act::scaleTo(seconds, scale), act::rotateBy(seconds, degrees)}));
    };
    // The two turns cancel out, +90 and then -90, so the leaf is back in its folded state for the
    // next dance.
    leaf_->run(act::sequence({unfurl(0.5f, 1, 90), act::delay(1), unfurl(0.1f, 0, -90)}));

    const auto bounce = [](const Action& hop, float tilt) {
        return act::together({act::ease(Ease::BackIn, hop), act::rotateTo(0.3f, tilt)});
    };
    spoon_->run(act::sequence({bounce(act::hop(0.5f, 15), -5), bounce(act::hop(1, 3, 2), 0)}));
}

void GameTitle::animateWords() {
    const Action settle =
        act::together({act::ease(Ease::SineInOut, act::scaleTo(0.5f, kLetterScale)), act::hop(0.5f, 5)});
    // Each letter starts 0.1 s after the one before. The seventh waits 0.6 s and moves for 0.6 s,
    // so it settles at 1.2 s, just as the third word begins.
    int turn = 0;
    for (Node* letter : letters_)
        letter->run(act::sequence({act::delay(0.1f * turn++), act::scaleTo(0.1f, 1.5f), settle}));
    secondWord_->run(act::sequence({act::delay(1), act::ease(Ease::SineInOut, act::hop(1, 5, 2))}));
    thirdWord_->run(act::sequence({act::delay(1.2f), act::ease(Ease::SineIn, act::scaleTo(0.2f, 1.2f)),
                                   act::rotateTo(0.2f, -5), act::rotateTo(0.2f, 5), act::rotateTo(0.2f, 0),
                                   act::ease(Ease::SineOut, act::scaleTo(0.1f, 1))}));
}

} // namespace quillan
