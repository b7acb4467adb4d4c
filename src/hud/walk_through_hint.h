#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/goals.h"
#include "engine/layer.h"

namespace quillan {

class HintBubble;
class Spotlight;
struct HintLook;

inline constexpr int WalkThroughHintTag = 99999;
inline constexpr int kHintDepth = 10001;
inline constexpr int kNoHintStep = -1;

/// One message under a spotlight. The guide speaks it and waits for a tap, unless it has a goal or is a caption: those
/// close themselves after two seconds.
struct SingleHint {
    /// In English.
    std::string text;
    Vec2 spot;
    Vec2 spotScale{1, 1};
    /// A broken rule, whose icon flies from `iconStart` to the middle of the screen.
    std::optional<Goal> goal;
    Vec2 iconStart;
    /// Plain words under the spotlight.
    bool caption = false;
};

/// Darkens all but a spotlight, to lead through a recipe step by step, to show one message, or to make the player tap
/// a menu's button. Until it is armed, only taps inside the spotlight reach what lies below.
class WalkThroughHint : public Layer {
public:
    /// Adds a hidden overlay under WalkThroughHintTag. `steps` are station identities; a message needs none.
    static WalkThroughHint* CreateHintFor(Node& host, std::vector<int> steps = {}, int depth = kHintDepth);

    explicit WalkThroughHint(std::vector<int> steps);

    // Walk-throughs. The parent, a restaurant, says where each step is and what to say.

    /// Moves on to the first step that is left.
    void ShowHint();
    /// Moves on after a delay, unless something else has moved on by then. Asking twice on one step moves on once.
    void ShowHintAfter(float seconds);
    /// Uncovers the step that was hidden for a tap which then came to nothing.
    void ShowHintAgain();
    /// Hides the overlay. It still swallows taps until it is armed.
    void HideHint() { hide(); }

    /// The step on show; 0 before the first.
    int getCurrentHint() const { return currentHint_; }
    /// The first step that is left, or kNoHintStep.
    int checkHintFinish() const { return remainingStep(0); }
    /// The second step that is left, or kNoHintStep.
    int getNextHint() const { return remainingStep(1); }
    /// Tells one step from a later one at the same station.
    int stepsShown() const { return stepsShown_; }

    // Messages

    void ShowSingleHint(const SingleHint& hint);
    /// For menus: it is never armed, and its host removes it.
    void NewCmplsryHint(float spotScaleX, float spotScaleY, std::string_view text, Vec2 spot);
    /// An info hint ignores the taps of the next second.
    void ManageTouch();
    /// The speech bubble, which a host may move once the message is shown.
    Node* bubble() const;

    /// Taps may close the message, and none is swallowed any more.
    bool isArmed() const { return armed_; }

    /// Its steps never arm it: the player cannot tap the walk-through away.
    bool isCompulsory = false;

    /// How an armed message answers a tap: play resumes a second later; at once; at once, and the restaurant's storage
    /// hint counts as seen.
    bool isTapAnywhere = false;
    bool isInfoHint = false;
    bool isStorageHint = false;

    bool onTouchesBegan(const Touch& touch) override;

private:
    int remainingStep(std::size_t index) const { return index < hintSteps_.size() ? hintSteps_[index] : kNoHintStep; }

    void showNextStep();
    void showStepAt(Vec2 spot, const HintLook& look);
    void showMessage(std::string_view text, Vec2 spot, Vec2 spotScale, float bubbleLift);
    void showLateText(std::string_view text, float fontSize, Size box, Vec2 at);
    void showBrokenRule(const SingleHint& hint);
    void armSoon();

    bool closeOnTap();
    bool closeLessonOnTap();
    void ResumeParent(float delay);

    std::vector<int> hintSteps_;
    Spotlight* spotlight_;
    HintBubble* bubble_;
    /// Taps are ignored while it runs an action.
    Node* timer_;
    int currentHint_ = 0;
    int stepsShown_ = 0;
    bool armed_ = false;
};

} // namespace quillan
