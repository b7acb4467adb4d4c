#pragma once

#include "records/achievements.h"
#include "rewards/claim_popup.h"

namespace quillan {

class ScrollView;

/// The running restaurant's achievements: the claimed ones on top, the one nearest to a claim at the bottom.
class AchievementScreen : public ClaimPopup {
public:
    AchievementScreen();

    void close() override;

private:
    struct Row;

    Node* addRow(AchievementId id, Vec2 at);
    void ClaimButtonPressed(AchievementId id, const Row& row);
    void beginLesson() override;

    ScrollView* list_;
    /// Of those that can be claimed; null if none can.
    Node* lowestButton_ = nullptr;
};

} // namespace quillan
