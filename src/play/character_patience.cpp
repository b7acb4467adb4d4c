// A customer's patience, the moods that follow from it, and what others do to it.

#include "core/skeleton_slots.h"
#include "core/sounds.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "play/character.h"
#include "play/customer_pool.h"
#include "play/order_bubble.h"
#include "play/patience_bar.h"
#include "play/tutorial_state.h"
#include "records/running.h"

namespace quillan {
namespace {

// Percentages of patience.
constexpr float kUneasyBelow = 40;
// Also the least patience at which a wanted like stays up.
constexpr float kUpsetBelow = 20;
constexpr float kRedRagesBelow = 50;
constexpr float kMusicianStopsBelow = 80;
/// What calming down gives back, as time rather than on the bar.
constexpr float kCalmingBonus = 2;

constexpr float kBlueRefillSeconds = 2;
constexpr float kBlueSeconds = 10;
constexpr float kFirstLookSeconds = 4;
constexpr float kReminderSeconds = 3;

// Timers are schedules, because a running action marks a customer as walking.
constexpr std::string_view kBlueTimer = "blue";
constexpr std::string_view kHideOrderTimer = "hideOrder";

// Keeps the pace the same wherever the countdown starts: 50 percent gets 12 of the 24 seconds.
constexpr float secondsFor(float percent) {
    return kPatienceSeconds * percent / 100;
}

// A limit belongs to the better mood: exactly 40 is still Content, and exactly 20 is still Uneasy.
constexpr Mood moodAt(float patience) {
    return patience >= kUneasyBelow ? Mood::Content : patience >= kUpsetBelow ? Mood::Uneasy : Mood::Upset;
}

struct BubbleLook {
    const char* fill;
    const char* bubble;
    bool pulsing = false;
};

// The type outranks the mood, which changes only the usual looks and the fill of a white customer.
// The table must keep the order of Mood, whose value is the index.
BubbleLook getProgressTexture(CustomerType type, Mood mood) {
    static constexpr BubbleLook kByMood[] = {
        {"CustomerThinkingProgressGreen.png", "CommonThinkingNewGreen.png"},
        {"CustomerThinkingProgressOrange.png", "CommonThinkingNewOrange.png"},
        {"CustomerThinkingProgressRedNew.png", "CommonThinkingNewRed.png", true},
    };
    const BubbleLook& usual = kByMood[static_cast<int>(mood)];
    switch (type) {
    case CustomerType::Blue:
        return {"CustomerThinkingProgressBlue.png", "CommonThinkingNewBlue.png"};
    case CustomerType::White:
        return {usual.fill, "CommonThinkingNewForWhite.png"};
    case CustomerType::VIP:
    case CustomerType::Inspector:
        return {"CustomerThinkingProgressRedNew.png", "CommonThinkingNewRed.png"};
    case CustomerType::Red:
        return {"RedCharProgressFill.png", "CommonThinkingNewRed.png", true};
    default:
        return usual;
    }
}

} // namespace

void Character::showItem() {
    if (!endlesslyPatient_) {
        progressBar_->show();
        startProgress();
    }
    showThinkingPopup();
}

void Character::showThinkingPopup() {
    Sound_CustomerThinking();
    orderBubble_->popUp(order_, [this] { touchEnable_ = true; });
    if (is(CustomerType::QuestionMark))
        scheduleOnce(kHideOrderTimer, kFirstLookSeconds, [this] { HideShowOrderItem(); });
}

void Character::HideShowOrderItem() {
    // Flips the state and then acts on the new one. Shown dishes get a timer that calls this
    // method again and so hides them. Hidden ones get none and wait for another call, such as the
    // one on a change of mood; dropping the old timer keeps it from showing them early.
    orderBubble_->setOrderHidden(!orderBubble_->isOrderHidden());
    if (orderBubble_->isOrderHidden())
        unschedule(kHideOrderTimer);
    else
        scheduleOnce(kHideOrderTimer, kReminderSeconds, [this] { HideShowOrderItem(); });
}

// The customer is used again for later visits, and the callbacks hold on to him. A blue timer left
// over would change his type and start his patience at the wrong time.
void Character::stopTimers() {
    unschedule(kBlueTimer);
    unschedule(kHideOrderTimer);
    progressBar_->hold();
}

// The bar itself holds the patience, and the class keeps no copy. Whatever moves the bar therefore
// moves the mood and the like at the next update.
float Character::getCustomerProgress() const {
    return progressBar_->percentage();
}

// Patience stands still during the first play, below level 2 and while a combo or candy hint is
// up. countDown then sets the bar to the value without draining it.
bool Character::mayCountDown() const {
    const bool inLesson = isFirstPlayRunning() || WhichLevel < 2 || isComboHint || isCandyHint;
    return !inLesson && !endlesslyPatient_ && !isEntering_;
}

void Character::countDown(float from, float seconds) {
    if (mayCountDown())
        progressBar_->drain(from, seconds);
    else
        progressBar_->set(from);
}

void Character::startProgress() {
    if (isHintAvailable)
        return;
    dancerNotes_->stop();
    changeProgressTexture();
    // Adding nothing restarts the countdown from the present value, at the usual pace.
    INCProgressBy(0);
}

void Character::INCProgressBy(float points) {
    if (endlesslyPatient_)
        return;
    const float patience = getCustomerProgress() + points;
    countDown(patience, secondsFor(patience));
    updateLike();
}

void Character::setProgressFull(bool withEffect) {
    countDown(100, kPatienceSeconds);
    if (withEffect)
        patienceBoost_->restart();
}

void Character::stopCustomerProgress() {
    progressBar_->hold();
}

void Character::update(float) {
    // A red customer needs no updateMood: his mood is fixed, and his look is the same in every
    // mood.
    if (is(CustomerType::Red)) {
        updateRedCustomer();
    } else {
        updateMusician();
        updateMood();
    }
    updateLike();
    IdleAnimation();
}

void Character::updateRedCustomer() {
    moodState_ = Mood::Upset;
    // One who is already on his way out would never take the anger back.
    if (isAngry_ || getCustomerProgress() >= kRedRagesBelow || !isUnsettled())
        return;
    // Set before the others are affected, so that the next update returns early and he rages once
    // only.
    isAngry_ = true;
    progressBar_->setSmiley("RedCharSmiley2.png");
    AngryCharTalkAnimation();
    AffectAllCharByRedCharGL(*parent());
}

void Character::updateMusician() {
    if (!is(CustomerType::Musician) || !isMusicPlaying_ || getCustomerProgress() >= kMusicianStopsBelow)
        return;
    // The musician's own patience times the music: at the usual pace, falling from 100 to 80 takes
    // 4.8 seconds. Clearing the flag makes the release happen once for each performance.
    isMusicPlaying_ = false;
    ReleaseAllCharByMusicianCharGL(*parent());
}

void Character::updateMood() {
    // Anger shows as Upset whatever the bar says, and brings no displeasure of its own. A refill
    // to 40 or more changes the look alone.
    const Mood mood = isAngry_ ? Mood::Upset : moodAt(getCustomerProgress());
    if (mood == moodState_)
        return;
    moodState_ = mood;
    changeProgressTexture();
    if (!isAngry_ && mood != Mood::Content)
        showDispleasure();
}

void Character::showDispleasure() {
    if (moodState_ == Mood::Upset && characterKind(characterIndex_).voice == Voice::Female)
        audio().playEffect("female_angry.mp3");
    if (is(CustomerType::QuestionMark))
        HideShowOrderItem();
    if (!is(CustomerType::Sleep) && !order_.empty())
        skeleton_->setAnimation(0, "SadAngry");
}

void Character::updateLike() {
    // The like follows the patience both ways: it drops below 20 percent and rises again after a
    // refill. Comparing with likeShown_ makes the bubble move only on a change.
    const bool deserved = getCustomerProgress() >= kUpsetBelow;
    if (!likeWanted_ || deserved == likeShown_)
        return;
    likeShown_ = deserved;
    if (deserved)
        orderBubble_->raiseLike();
    else
        orderBubble_->dropLike();
}

void Character::changeProgressTexture() {
    const BubbleLook look = getProgressTexture(customerType_, moodState_);
    orderBubble_->setTexture(look.bubble);
    progressBar_->setFill(look.fill);
    progressBar_->setPulsing(look.pulsing);
}

void Character::convertCharacterToBlueCharacter() {
    if (!isBubbleUp())
        return;
    // The type has to change before the look is chosen, since the look depends on it. A sleeper
    // keeps his type, and so his usual look.
    if (!is(CustomerType::Sleep))
        customerType_ = CustomerType::Blue;
    changeProgressTexture();
    progressBar_->refill(kBlueRefillSeconds);
    orderBubble_->sparkle();
    scheduleOnce(kBlueTimer, kBlueSeconds, [this] {
        // He may have turned white in the meantime, and then keeps that type. Otherwise he goes on
        // as a plain customer, whatever he was before.
        if (is(CustomerType::Blue))
            customerType_ = CustomerType::Plain;
        startProgress();
    });
}

void Character::convertCharacterToWhiteCharacter() {
    if (!isBubbleUp())
        return;
    // A hide timer still running would cover the order again after it is shown here.
    unschedule(kHideOrderTimer);
    orderBubble_->setOrderHidden(false);
    if (!is(CustomerType::Sleep))
        customerType_ = CustomerType::White;
    endlesslyPatient_ = true;
    // The bar is hidden but still read, so a full one keeps him content and his like up.
    progressBar_->set(100);
    progressBar_->hide();
}

void Character::EnableAngryMode() {
    if (!isBubbleUp())
        return;
    isAngry_ = true;
    const float patience = getCustomerProgress();
    // The same patience in half the time: at 60 percent the bar empties in 7.2 seconds instead of
    // 14.4.
    countDown(patience, secondsFor(patience) / 2);
}

void Character::DisableAngryMode() {
    if (!isAngry_)
        return;
    isAngry_ = false;
    const float patience = getCustomerProgress();
    // At 50 percent the countdown gets 12.48 seconds instead of 12, while the bar stays at 50.
    countDown(patience, secondsFor(patience + kCalmingBonus));
    // Setting the mood here, rather than leaving it to updateMood, spares a customer who is still
    // uneasy the animation of displeasure.
    moodState_ = moodAt(patience);
    changeProgressTexture();
}

void Character::AffectCharByMusicianChar() {
    if (!isBubbleUp())
        return;
    isMusicPlaying_ = true;
    // The musician's bar has to go on draining, because updateMusician ends the music by it.
    // Everybody else's is held.
    if (is(CustomerType::Musician)) {
        INCProgressBy(0);
        perform("Playing_Guitar");
    } else {
        stopCustomerProgress();
        PlayMusicParticleForAll();
    }
}

void Character::ReleaseCharByMusicianChar() {
    if (!isBubbleUp())
        return;
    isMusicPlaying_ = false;
    if (is(CustomerType::Musician)) {
        performerNotes_->stop();
        RandomAnimation();
    } else {
        dancerNotes_->stop();
        // Restarts the countdown that the music had held, with one point on top.
        INCProgressBy(1);
    }
}

void Character::PlayMusicParticleForAll() {
    if (!isBubbleUp())
        return;
    constexpr const char* kDance = "Music_Time";
    dancerNotes_->restart();
    skeleton_->setAnimation(0, kDance);
    // The count is cut to a whole number: a duration of 1.5 gives 4 encores after the first dance.
    for (int encores = static_cast<int>(3 * GetAnimationDuration(skeleton_, kDance)); encores > 0; --encores)
        skeleton_->queueAnimation(0, kDance);
}

void Character::PlayMusicParticleForMusician() {
    if (!isBubbleUp() || !(is(CustomerType::Musician) || is(CustomerType::Singer)))
        return;
    INCProgressBy(100);
    perform(is(CustomerType::Musician) ? "Playing_Guitar" : "Singing");
}

} // namespace quillan
