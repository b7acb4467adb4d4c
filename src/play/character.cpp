// A customer's visit, order and animations. Patience and moods are in character_patience.cpp.

#include "play/character.h"

#include <algorithm>
#include <utility>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "play/counter.h"
#include "play/like_flight.h"
#include "play/order_bubble.h"
#include "play/patience_bar.h"
#include "play/tutorial_state.h"

namespace quillan {
namespace {

// Runs one reusable customer through visit after visit, from a hidden, parked node to the counter
// and back. ActivateChar resets the state for a new order, enter claims a counter place and walks
// there, and leaveCounter gives the place up and marks the customer as leaving. The action from
// walkAway ends in deactivate, which parks the node for the next ActivateChar. The shared array
// CounterStateGL records which places are taken, and holdsPlace_ says whether this customer's mark
// is in it. Speech, dishes and the like are shown by the order bubble, while the skeleton plays
// the animations.
constexpr Vec2 kNotesAt{0, -150};
constexpr Vec2 kAutoServeAt{0, -80};
constexpr Vec2 kPatienceBoostAt{95, -20};
constexpr Vec2 kBubbleAt{35, -20};
constexpr Vec2 kPopupOffset{80, -40};
/// Customers walk in a lane just behind the counter places.
constexpr Vec2 kLaneOffset{0, 15};
constexpr float kStepSeconds = 0.1f;
constexpr Color kPressedTint{211, 211, 211};
/// The patience booster's lesson needs a customer who visibly wants it.
constexpr float kCandyLessonPatience = 39;

constexpr std::string_view kLeavingName = "LeavingCustomer";
constexpr const char* kFemaleGreetings[] = {"female_hi.mp3", "female_hello.mp3"};
constexpr const char* kMaleGreetings[] = {"male_hi.mp3", "male_hey.mp3", "male_hello.mp3"};

} // namespace

Character::Character(int characterIndex) : characterIndex_(characterIndex) {
    skeleton_ = add<Skeleton>({.depth = 1}, format("%s.json", characterKind(characterIndex).stem));
    performerNotes_ = addEffect("CustomerMusicParticle2.plist", kNotesAt, 0);
    dancerNotes_ = addEffect("CustomerMusicParticle.plist", kNotesAt, 0);
    autoServePuff_ = addEffect("AutoServeHideEffect.plist", kAutoServeAt, 2);
    autoServeStars_ = addEffect("AutoServeAfterHideStar.plist", kAutoServeAt, 2);
    patienceBoost_ = addEffect("CharProgressBoostEffect.plist", kPatienceBoostAt, 5);
    orderBubble_ = add<OrderBubble>({.at = kBubbleAt, .depth = 2});
    progressBar_ = orderBubble_->patienceBar();
    deactivate();
}

ParticleSystem* Character::addEffect(const char* name, Vec2 at, int depth) {
    return add<ParticleSystem>({.at = at, .depth = depth}, name, ParticleSystem::Start::Stopped);
}

// Expects a customer that deactivate has already parked: holdsPlace_ is cleared here without
// touching CounterStateGL, so a place still held would stay marked as taken. The order is copied
// before it is trimmed, so the caller's list keeps its dishes.
void Character::ActivateChar(const Order& order, int likeFlag) {
    stopTimers();
    setOpacity(255);
    setDepth(kEnteringDepth);
    setName("NonLeavingCustomer");
    show();
    CharacterTapEffectEnd();
    for (ParticleSystem* effect : {performerNotes_, dancerNotes_, autoServePuff_, autoServeStars_})
        effect->stop();

    customerType_ = getCustomerTypeGL(characterIndex_);
    moodState_ = Mood::Content;
    characterPlace_ = earnCoin_ = earnTips_ = 0;
    holdsPlace_ = isEntering_ = touchEnable_ = isAngry_ = isMusicPlaying_ = false;
    endlesslyPatient_ = is(CustomerType::White);
    likeWanted_ = likeShown_ = likeFlag != kGivesNoLike;
    isActive_ = true;

    order_ = order;
    if (isComboHint && order_.size() >= 3)
        order_.erase(order_.begin());
    // Tests the length that the combo hint left. With both rules in force, four dishes lose the
    // first and then the last, leaving two; three lose only the first, as two are too few for this
    // test.
    if (is(CustomerType::QuestionMark) && order_.size() >= 3)
        order_.pop_back();

    orderBubble_->reset();
    if (likeShown_)
        orderBubble_->raiseLike();
    progressBar_->set(isCandyHint ? kCandyLessonPatience : 100);
    progressBar_->setSmiley(is(CustomerType::Red) ? "RedCharSmiley1.png" : "");
    changeProgressTexture();
    scheduleUpdate();
}

// The place is marked as taken before the walk begins, so it counts as occupied while the customer
// is still on the way. `place` indexes both CounterStateGL and CustomerPOSGL and must be valid for
// each.
void Character::enter(int place, float seconds, std::function<void()> onArrival) {
    characterPlace_ = place;
    CounterStateGL[place] = holdsPlace_ = isEntering_ = true;
    const Vec2 spot = CustomerPOSGL[place];
    const auto arrive = [this] {
        isEntering_ = false;
        setDepth(kWaitingDepth);
        RandomAnimation();
        showQueMark();
    };
    // An action left from an earlier visit, such as a walk that ends in deactivate, would
    // otherwise cut this one short.
    stopActions();
    setPosition(kParked);
    WalkAnimation();
    // The customer waits unseen at kParked, jumps to the entrance, walks 15 units off the spot's
    // height and takes a last short step onto it. `arrive` runs before onArrival, which therefore
    // finds isEntering_ already false.
    run(act::sequence({act::delay(0.2f), act::place(Vec2{kEntranceX, spot.y} + kLaneOffset),
                       act::moveTo(seconds, spot + kLaneOffset), act::moveTo(kStepSeconds, spot), act::call(arrive),
                       act::call(std::move(onArrival))}));
}

// Harmless to repeat. A leaving customer frees the place in leaveCounter and comes here again from
// deactivate, when someone else may hold it; the cleared flag keeps that newcomer's mark in place.
void Character::freePlace() {
    if (std::exchange(holdsPlace_, false))
        CounterStateGL[characterPlace_] = false;
}

void Character::leaveCounter(Depth depth) {
    setDepth(depth);
    setName(kLeavingName);
    hideThinkingPopup();
    WalkAnimation();
    freePlace();
}

// The node's name is the only record of leaving. deactivate does not change it, so a customer who
// has left still answers true until ActivateChar renames it.
bool Character::isLeaving() const {
    return name() == kLeavingName;
}

Action Character::stepBack() {
    return act::moveBy(kStepSeconds, kLaneOffset);
}

// The caller has to run the returned action. The random addition to the duration keeps customers
// who leave together from moving in step.
Action Character::walkAway(float distance, float seconds) {
    return act::sequence({act::moveBy(seconds + randomUnit(), {distance, 0}), act::call([this] { deactivate(); })});
}

void Character::deactivate() {
    isActive_ = false;
    freePlace();
    stopTimers();
    unscheduleUpdate();
    orderBubble_->reset();
    setPosition(kParked);
    hide();
}

void Character::showQueMark() {
    audio().playEffect(nextGreeting());
    if (isUnsettled())
        showItem();
}

// The count carries over between visits, so a male voice goes hi, hey, hello and then hi again.
const char* Character::nextGreeting() {
    const std::size_t turn = greetings_++;
    if (characterKind(characterIndex_).voice == Voice::Female)
        return kFemaleGreetings[turn % std::size(kFemaleGreetings)];
    return kMaleGreetings[turn % std::size(kMaleGreetings)];
}

bool Character::isBubbleUp() const {
    return orderBubble_->isUp();
}

bool Character::isOrderShown() const {
    return orderBubble_->isOrderShown();
}

// The length is read before the dish goes: with two dishes left the progress call is made, with
// one it is not. That call comes even for a dish the bubble does not show, which then stays in the
// order.
void Character::DeleteActivity(int dish) {
    if (order_.size() >= 2)
        setProgressFull(false);
    if (!orderBubble_->shows(dish))
        return;
    DeleteActivityDirect(dish);
    orderBubble_->tickOff(dish);
}

// Removes one matching entry, so an order of {5, 5} keeps a 5; a dish that is not in the order
// changes nothing.
void Character::DeleteActivityDirect(int dish) {
    if (const auto entry = std::ranges::find(order_, dish); entry != order_.end())
        order_.erase(entry);
}

void Character::hideThinkingPopup() {
    orderBubble_->shrinkAway();
}

Vec2 Character::getPopupPosition() const {
    return orderBubble_->worldPosition() + kPopupOffset;
}

// Gives the like at most once per activation, as both flags are cleared before it flies. The
// customer must have a parent node, which is passed to the flight.
void Character::AddLikeToTarget(Vec2 target) {
    if (!likeShown_)
        return;
    likeShown_ = likeWanted_ = false;
    flyLike(*parent(), orderBubble_->takeLike(), target);
}

bool Character::covers(Vec2 point, bool atOrderOnly) const {
    if (!atOrderOnly)
        return skeleton_->isHit(point) || orderBubble_->isHit(point);
    // Where the bubble, with its patience bar, stands when it is up: a sleeper who waits to pay has let it shrink away.
    const Size size = orderBubble_->size();
    const Vec2 anchor = orderBubble_->anchor();
    // The corner is the position less the anchor's share of the size: at (35, -20), a 100 by 60
    // bubble anchored at (0.5, 0.5) starts at (-15, -50). This is in the customer's own space,
    // hence the world transform below.
    const Rect up{orderBubble_->position() - Vec2{anchor.x * size.width, anchor.y * size.height}, size};
    return worldTransform().apply(up).contains(point);
}

Node* Character::body() const {
    return skeleton_;
}

Node* Character::orderBubble() const {
    return orderBubble_;
}

Node* Character::patienceBar() const {
    return progressBar_;
}

void Character::CharacterTapEffectStart() {
    skeleton_->setTint(kPressedTint);
}

void Character::CharacterTapEffectEnd() {
    skeleton_->setTint(kWhite);
}

void Character::AutoServeAction() {
    autoServePuff_->restart();
    autoServeStars_->restart();
}

// A Sleep customer plays the served animation once before the walk loop; others switch to walking
// at once.
void Character::WalkAnimation() {
    isWalking_ = true;
    if (is(CustomerType::Sleep)) {
        HappyAnimation();
        skeleton_->queueAnimation(0, "Walk", true);
    } else {
        skeleton_->setAnimation(0, "Walk", true);
    }
}

void Character::RandomAnimation() {
    isWalking_ = false;
    skeleton_->setAnimation(0, "Idle");
}

void Character::HappyAnimation() {
    skeleton_->setAnimation(0, "When_All_Item_Serve");
}

void Character::AngryCharTalkAnimation() {
    skeleton_->setAnimation(0, "Talk");
}

void Character::perform(const char* animation) {
    performerNotes_->restart();
    skeleton_->clearTracks();
    skeleton_->setAnimation(0, animation);
    skeleton_->queueAnimation(0, animation, true);
}

// Queues nothing while something is already waiting, so repeated calls cannot pile up animations.
void Character::IdleAnimation() {
    if (!skeleton_->hasQueued(0))
        skeleton_->queueAnimation(0, idleAnimationName());
}

// The order of the tests is the priority: walking outranks everything, and a Sleep customer with
// an empty order sleeps whatever the mood. Past the Content test, a Red customer talks until
// isAngry_ is set and then idles.
const char* Character::idleAnimationName() const {
    if (isWalking_)
        return "Walk";
    if (is(CustomerType::Sleep) && order_.empty())
        return "Sleeping";
    if (moodState_ == Mood::Content)
        return is(CustomerType::Musician) && isMusicPlaying_ ? "Playing_Guitar" : "Idle";
    if (is(CustomerType::Red))
        return isAngry_ ? "Idle" : "Talk";
    return "SadAngry";
}

} // namespace quillan
