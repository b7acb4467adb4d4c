#pragma once

#include "engine/node.h"
#include "play/customer_types.h"
#include "play/level_state.h"

namespace quillan {

class OrderBubble;
class ParticleSystem;
class PatienceBar;
class Skeleton;

/// The seconds that a full patience bar lasts.
inline constexpr float kPatienceSeconds = 24;

enum class Mood { Content, Uneasy, Upset };

/// A customer. A restaurant pools one for each character and sends it in again and again.
class Character : public Node {
public:
    /// Depths in the customer layer: those who walk pass behind those who wait.
    enum Depth : int { kLeavingDepth = 1, kEnteringDepth = 3, kWokenDepth = 4, kWaitingDepth = 5 };

    /// Starts out inactive and parked.
    explicit Character(int characterIndex);

    int getCharacterIndex() const { return characterIndex_; }
    CustomerType getCustomerType() const { return customerType_; }
    bool is(CustomerType type) const { return customerType_ == type; }
    int getCharacterPlace() const { return characterPlace_; }

    // A visit

    /// Readies the customer for a visit, with nothing left of the last one.
    void ActivateChar(const Order& order, int likeFlag);
    /// Takes the counter place and walks to it from the left in `seconds`; there it orders and calls `onArrival`.
    void enter(int place, float seconds, std::function<void()> onArrival);
    /// Marks the customer as served or lost, so that it can be neither again.
    void settle() { setOpacity(kSettledOpacity); }
    /// Only the first call of a visit counts: by a later one the place may be somebody else's.
    void freePlace();
    /// Turns to go: hides the order, starts to walk on the spot and frees the place.
    void leaveCounter(Depth depth = kLeavingDepth);
    /// The walk out: `distance` to the right in `seconds` and up to one more, and then out of play.
    Action walkAway(float distance, float seconds = 2.5f);
    /// The step back from the counter that comes before it.
    static Action stepBack();
    /// Out of play and back in the pool.
    void deactivate();

    /// In play: from activation to the end of the walk out.
    bool isActive() const { return isActive_; }
    /// In play and not settled. It may still be walking in.
    bool isUnsettled() const { return isActive_ && opacity() == 255; }
    bool isEntering() const { return isEntering_; }
    /// From `leaveCounter` on.
    bool isLeaving() const;

    // The order

    /// The dishes still wanted.
    const Order& getActivityList() const { return order_; }
    int getRemainingActCount() const { return static_cast<int>(order_.size()); }
    /// The bubble has finished popping up and has not been hidden since. Most effects reach only such a customer.
    bool isBubbleUp() const;
    /// All dishes have popped into the bubble.
    bool isOrderShown() const;
    /// Ticks a served dish off, and refills the patience unless it was the last. A dish that the bubble does not show,
    /// as none is while the customer walks in, stays ordered.
    void DeleteActivity(int dish);
    /// Without the tick and the refill.
    void DeleteActivityDirect(int dish);
    void hideThinkingPopup();
    /// Hides the dishes behind a question mark, or shows them again for three seconds.
    void HideShowOrderItem();
    /// Where the effects of serving start, in the design space.
    Vec2 getPopupPosition() const;

    // What the visit earns

    int getEarnCoin() const { return earnCoin_; }
    int getEarnTips() const { return earnTips_; }
    void IncEarnCoin(int coins) { earnCoin_ += coins; }
    void IncEarnTips(int tips) { earnTips_ += tips; }
    /// The like icon is up: served now, the customer gives a like.
    bool isLiked() const { return likeShown_; }
    /// Flies the like, if there is one, to a point of the design space.
    void AddLikeToTarget(Vec2 target);

    // Taps

    /// Set when the bubble has popped up.
    bool isEnableTouch() const { return touchEnable_; }
    void setTouchEnable(bool enabled) { touchEnable_ = enabled; }
    /// Whether a point of the design space lies on the body or the bubble; or, `atOrderOnly`, where the bubble with
    /// its patience bar stands when it is up.
    bool covers(Vec2 point, bool atOrderOnly = false) const;
    Node* body() const;
    Node* orderBubble() const;
    Node* patienceBar() const;
    /// Dims the body while it is pressed.
    void CharacterTapEffectStart();
    void CharacterTapEffectEnd();

    // Patience

    /// 100 to 0.
    float getCustomerProgress() const;
    Mood mood() const { return moodState_; }
    /// Counts down from the present value.
    void startProgress();
    void INCProgressBy(float points);
    void setProgressFull(bool withEffect);
    void stopCustomerProgress();

    // What customers and boosters do to a customer

    void convertCharacterToBlueCharacter();
    void convertCharacterToWhiteCharacter();
    /// An angry customer loses patience twice as fast.
    void EnableAngryMode();
    void DisableAngryMode();
    /// The musician strikes up.
    void startPlaying() { isMusicPlaying_ = true; }
    void AffectCharByMusicianChar();
    void ReleaseCharByMusicianChar();
    /// Dances.
    void PlayMusicParticleForAll();
    /// The musician plays, or the singer sings.
    void PlayMusicParticleForMusician();
    /// The puff in which an auto-served customer vanishes.
    void AutoServeAction();

    // Animations

    void WalkAnimation();
    /// Stands still.
    void RandomAnimation();
    void HappyAnimation();

private:
    static constexpr int kSettledOpacity = 254;

    void update(float seconds) override;

    void showQueMark();
    void showItem();
    void showThinkingPopup();
    const char* nextGreeting();
    void AngryCharTalkAnimation();
    void IdleAnimation();
    const char* idleAnimationName() const;
    void perform(const char* animation);
    ParticleSystem* addEffect(const char* name, Vec2 at, int depth);

    bool mayCountDown() const;
    void countDown(float from, float seconds);
    void stopTimers();
    void updateRedCustomer();
    void updateMusician();
    void updateMood();
    void updateLike();
    void showDispleasure();
    void changeProgressTexture();

    const int characterIndex_;
    Skeleton* skeleton_;
    OrderBubble* orderBubble_;
    PatienceBar* progressBar_;
    ParticleSystem* performerNotes_;
    ParticleSystem* dancerNotes_;
    ParticleSystem* autoServePuff_;
    ParticleSystem* autoServeStars_;
    ParticleSystem* patienceBoost_;

    CustomerType customerType_ = CustomerType::Plain;
    Mood moodState_ = Mood::Content;
    Order order_;
    int characterPlace_ = 0;
    int earnCoin_ = 0;
    int earnTips_ = 0;
    int greetings_ = 0;
    bool isActive_ = false;
    bool holdsPlace_ = false;
    bool isEntering_ = false;
    bool isWalking_ = false;
    bool touchEnable_ = false;
    bool isAngry_ = false;
    bool isMusicPlaying_ = false;
    /// White, or a sleeper made so: he keeps his type.
    bool endlesslyPatient_ = false;
    bool likeWanted_ = false;
    bool likeShown_ = false;
};

} // namespace quillan
