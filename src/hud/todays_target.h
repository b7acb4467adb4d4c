#pragma once

#include "catalogue/goals.h"
#include "engine/layer.h"

namespace quillan {

inline constexpr int kTodaysTargetDepth = 10000;

/// Announces the level's goals, closes by itself and then has its parent, the restaurant, start play.
class TodaysTarget : public Layer {
public:
    TodaysTarget();

    /// Play starts 3.5 s later; in a practice run, at once.
    void EntryEffect();

    bool onTouchesBegan(const Touch&) override { return true; }

private:
    void addRow(Goal goal, float y);
    void bumpRows();
    void leave();
    void TargetCallback();

    Node* dimmer_;
    Node* inner_;
    Node* guideFigure_;
    Node* titleBack_ = nullptr;
    std::vector<Node*> goalRows_;
};

} // namespace quillan
