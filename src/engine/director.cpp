/*
 * Drives the frame loop, scene changes and touch delivery. Each step runs posted work, then
 * actions and schedules unless paused, and leaves destruction and scene changes to endFrame, so
 * that code running in a scene does not have it deleted underneath. A touch is offered to
 * listeners from the front, and those that accept it become claimants, which get its moves and
 * then either its end or a cancellation. Input is refused while a scene change is pending or
 * fading.
 */
#include "engine/director.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/action_player.h"
#include "engine/drawing_order.h"
#include "engine/scheduler.h"
#include "engine/store.h"

namespace quillan {

// Work handed over between threads; the mutex guards the vector and nothing else.
struct Director::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;

    std::vector<std::function<void()>> takeAll() {
        const std::lock_guard lock(mutex);
        // Swapping the list out keeps the lock short and lets the work itself call post without
        // deadlock.
        return std::exchange(work, {});
    }
};

Director::Director()
    : actions_(std::make_unique<ActionPlayer>()), scheduler_(std::make_unique<Scheduler>()),
      mailbox_(std::make_unique<Mailbox>()) {}

// Defined here because the header only declares the types that the unique_ptrs must delete.
Director::~Director() = default;

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene)
        return;
    // A second request before the frame ends wins; the scene it displaces never enters, but is
    // retired and kept until endFrame.
    if (nextScene_) {
        nextScene_->retire();
        removed_.push_back(std::move(nextScene_));
    }
    nextScene_ = std::move(scene);
    fadeSeconds_ = fadeSeconds;
}

void Director::shutDown() {
    for (auto* scene : {&scene_, &nextScene_, &lastScene_}) {
        if (*scene)
            (*scene)->retire();
        scene->reset();
    }
    // With no scene left to change to, this only frees the removed nodes and sweeps the actions
    // and schedules.
    endFrame();
    fadeLeft_ = 0;
    paused_ = false;
}

void Director::step(float seconds) {
    runPostedWork();
    if (!paused_) {
        actions_->beginFrame();
        scheduler_->beginFrame();
        actions_->step(seconds);
        scheduler_->step(seconds);
        fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
    }
    // Runs even when paused, so removals and scene changes still happen. Coming after the
    // countdown above, a new fade starts at its full length.
    endFrame();
    store().endFrame();
}

void Director::post(std::function<void()> work) {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->work.push_back(std::move(work));
}

void Director::runPostedWork() {
    // Walks a list already taken out, so work posted by this work waits for the next frame.
    for (const auto& work : mailbox_->takeAll())
        work();
}

void Director::endFrame() {
    if (nextScene_)
        changeScene();
    // Without a fade this is 0 <= 0, so the old scene goes at once. With a fade of 1 second it
    // stays until 0.5 is left.
    if (fadeLeft_ <= fadeSeconds_ / 2)
        lastScene_.reset();
    // Moved out first, so that whatever a destructor adds to removed_ lands in a fresh vector and
    // not in the one being cleared.
    std::exchange(removed_, {}).clear();
    actions_->sweep();
    scheduler_->sweep();
}

void Director::changeScene() {
    if (scene_)
        scene_->retire();
    // Leaves nextScene_ null before enter runs, so a scene that asks for a replacement as it
    // enters has that request kept for a later frame.
    lastScene_ = std::exchange(scene_, std::move(nextScene_));
    fadeLeft_ = fadeSeconds_;
    scene_->enter();
}

void Director::draw(Canvas& canvas) {
    if (Scene* shown = lastScene_ ? lastScene_.get() : scene_.get())
        drawTree(*shown, canvas);
    if (fadeLeft_ > 0 && fadeSeconds_ > 0) {
        // Rises from 0 to 1 at the middle and falls again: for a fade of 1 second, 1 left gives 0,
        // 0.5 gives 1 and 0.25 gives 0.5. The floor of 0 matters when a newly requested, shorter
        // fade makes fadeLeft_ exceed fadeSeconds_.
        const float darkness = std::max(1 - std::abs(2 * fadeLeft_ / fadeSeconds_ - 1), 0.0f);
        canvas.fill(kScreen, {.tint = kBlack.withAlpha(static_cast<int>(255 * darkness))});
    }
}

// Needs a running scene. Hidden nodes are included if they listen, and the drawing order is
// reversed to put the front first.
std::vector<Node*> Director::listeners() const {
    std::vector<Node*> found;
    for (const PlacedNode& placed : drawingOrder(*scene_, Include::Hidden))
        if (placed.node->isListening())
            found.push_back(placed.node);
    std::reverse(found.begin(), found.end());
    return found;
}

void Director::touchBegan(Vec2 location) {
    // Claimants of a touch that never ended are told so before a new one starts.
    cancelTouch();
    touch_ = {location, location, location};
    if (!takesInput())
        return;

    // Those that a listener wakes or adds do not get the touch that did it.
    for (Node* listener : listeners()) {
        // Asked again because a listener earlier in the list may have switched this one off.
        if (!listener->isListening() || !listener->onTouchesBegan(touch_))
            continue;
        claimants_.emplace_back(listener);
        if (listener->swallowsTouches())
            break;
    }
    // Taken after the handlers have run, so that what they opened counts as present and does not
    // cover its own claimant later.
    const std::vector<Node*> present = listeners();
    witnesses_.assign(present.begin(), present.end());
}

void Director::touchMoved(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    for (const Handle<Node>& claimant : claimants_)
        if (claimant && claimant->isListening())
            claimant->onTouchesMoved(touch_);
}

void Director::touchEnded(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    // Judged beforehand: what one claimant opens does not take this touch from the next.
    std::vector<Handle<Node>> uncovered;
    // Covered claimants go back into the emptied claimants_, which cancelTouch deals with at the
    // end.
    for (const Handle<Node>& claimant : std::exchange(claimants_, {}))
        (claimant && !isCovered(*claimant.get()) ? uncovered : claimants_).push_back(claimant);
    for (const Handle<Node>& claimant : uncovered) {
        // Checked for each claimant, since one that replaces the scene stops input; the rest are
        // then cancelled instead of ended.
        if (claimant && claimant->isListening() && takesInput())
            claimant->onTouchesEnded(touch_);
        else
            claimants_.push_back(claimant);
    }
    cancelTouch();
}

/// Whether something that swallows touches has come up between the claimant and the finger.
bool Director::isCovered(const Node& claimant) const {
    for (const Node* listener : listeners()) {
        if (listener == &claimant)
            break;
        const bool isNew = std::none_of(witnesses_.begin(), witnesses_.end(),
                                        [listener](const Handle<Node>& witness) { return witness.get() == listener; });
        if (isNew && listener->swallowsTouches() && listener->isShown() && listener->isHit(touch_.location))
            return true;
    }
    return false;
}

void Director::cancelTouch() {
    // The list is emptied before the calls, so a handler that gets back here does not cancel the
    // same claimants twice.
    for (const Handle<Node>& claimant : std::exchange(claimants_, {}))
        if (claimant)
            claimant->onTouchesCancelled();
}

void Director::backKey() {
    if (!takesInput())
        return;
    for (const PlacedNode& placed : drawingOrder(*scene_, Include::Hidden))
        if (placed.node->isRunning())
            placed.node->onBackKey();
}

Director& director() {
    // Never destroyed: at exit its scenes would call into services that are already gone.
    static Director* const instance = new Director;
    return *instance;
}

} // namespace quillan
