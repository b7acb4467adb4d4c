#pragma once

#include <array>

#include "records/challenges.h"
#include "rewards/claim_popup.h"

namespace quillan {

/// Today's three challenges, and the time until the next ones.
class DailyChallange : public ClaimPopup {
public:
    DailyChallange();

    void close() override;

private:
    struct Row {
        MSSprite* box;
        MSSprite* button;
        MSSprite* coin;
        bool claimable;
    };

    void addCountdown();
    void addRow(int index);
    void claim(int index);
    void beginLesson() override;

    std::array<Row, kChallengesPerDay> rows_{};
};

} // namespace quillan
