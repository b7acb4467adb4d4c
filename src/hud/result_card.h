#pragma once

#include <array>
#include <optional>

#include "catalogue/goals.h"
#include "engine/layer.h"
#include "hud/level_results.h"
#include "records/progress.h"

namespace quillan {

class Label;
class StarSlot;
struct Winnings;

/// The middle of the result screen: the stars, the goals with their marks, and the coins or the reason for failing.
/// It hands over a win's rewards as its show reaches them, or at once if it is cut short.
class ResultCard : public Layer {
public:
    ResultCard();

    void showWin(const LevelResults& results, const Winnings& winnings);
    void showFailure(const LevelResults& results, Goal reason);
    /// Pays the win's coins a second time.
    void doubleCoins();

    Node* bonusStar() const;

private:
    void addGuide(const char* picture);
    /// Returns where the first row stands.
    Vec2 addGoalRows(const LevelResults& results, std::optional<Goal> failReason);
    void addCoins();
    void payCoinsAfter(float seconds);
    void awardStar(int star, const Winnings& winnings);
    /// The layer on which currency flies to the top bar.
    Node* screen() const { return parent()->parent(); }

    std::array<StarSlot*, kMaxStars> stars_{};
    Node* bonusCaption_ = nullptr;
    Node* coin_ = nullptr;
    Label* coinLabel_ = nullptr;
    int creditedCoins_ = 0;
};

} // namespace quillan
