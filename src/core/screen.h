#pragma once

#include "core/sounds.h"
#include "engine/layer.h"

namespace quillan {

enum class TouchPhase { Began, Ended };

/// How a button answers a tap.
struct Tap {
    /// Seconds until it acts, during which the screen is locked. With 0 it acts at once and locks nothing.
    float delay = 0.3f;
    /// Null is silent.
    void (*sound)() = Sound_TapSound;
    /// Around the scale that the button had when it was registered (1 if that was 0).
    bool squashes = true;
    /// While this says no, the tap passes on to the later buttons.
    std::function<bool()> when;
};

/// A layer whose buttons are plain nodes. They are tested in the order of registering and the first hit acts; hidden
/// ones are passed over. It claims every touch.
class Screen : public Layer {
public:
    explicit Screen(TouchPhase actsOn = TouchPhase::Began);

    void EnableTouch() { setTouchEnabled(true); }
    void DisableTouch() { setTouchEnabled(false); }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

protected:
    /// `onTap(yes, [this] { quit(); }, {.delay = 0.4f})`. The button may be removed later.
    void onTap(Node* button, std::function<void()> action, Tap tap = {});
    /// An unlocked screen was tapped, but none of its buttons.
    virtual void onTapElsewhere(const Touch&) {}

    /// Taps are ignored while this holds: by default, while the lock node runs an action.
    virtual bool isLocked() const { return lock_->hasActions(); }
    void setLockNode(Node* node) { lock_ = node; }
    void lockFor(float seconds);
    /// Acts after a delay, and ignores taps until then.
    void lockThen(float seconds, std::function<void()> action) { lock_->after(seconds, std::move(action)); }

private:
    struct TapTarget {
        Handle<Node> node;
        Vec2 restingScale;
        std::function<void()> action;
        Tap tap;
    };

    void dispatch(const Touch& touch);
    void press(TapTarget target);

    std::vector<TapTarget> targets_;
    TouchPhase actsOn_;
    Node* lock_;
};

} // namespace quillan
