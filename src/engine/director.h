#pragma once

#include <functional>
#include <memory>

#include "engine/layer.h"

namespace quillan {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

class ActionPlayer;
class Scheduler;

/// Runs one scene: the platform feeds it frames and input, and asks it to draw.
class Director {
public:
    Director();
    ~Director();

    /// The scene takes over when this frame ends, through black if `fadeSeconds` is given. Null changes nothing.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
    Scene* runningScene() const { return scene_.get(); }
    /// Destroys all scenes. The platform calls it before it takes its services away.
    void shutDown();

    /// One frame: posted work, actions, schedules; then removals, the scene change and the store's commit.
    void step(float seconds = kFrameSeconds);
    void draw(Canvas& canvas);
    /// While paused, no actions or schedules run. Posted work still does.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Has the engine's thread run `work` at the start of its next frame, in order. Any thread may call this.
    void post(std::function<void()> work);

    // Input, in the design space. There is one touch at a time.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void backKey();

private:
    friend class Node;
    struct Mailbox;

    void runPostedWork();
    void endFrame();
    void changeScene();
    /// Front-most first.
    std::vector<Node*> listeners() const;
    bool isCovered(const Node& claimant) const;
    void cancelTouch();
    bool takesInput() const { return scene_ && !nextScene_ && fadeLeft_ <= 0; }

    std::unique_ptr<ActionPlayer> actions_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Mailbox> mailbox_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> nextScene_;
    /// Kept to be drawn during the first half of a fade.
    std::unique_ptr<Scene> lastScene_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<Handle<Node>> claimants_;
    /// All who listened when the touch had begun.
    std::vector<Handle<Node>> witnesses_;
    Touch touch_;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
    bool paused_ = false;
};

Director& director();

} // namespace quillan
