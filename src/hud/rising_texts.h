#pragma once

#include <array>

#include "engine/node.h"

namespace quillan {

class Label;

/// The words and amounts that rise from a served customer. Each kind has a few labels; a text for which none is free
/// is not shown.
class RisingTexts : public Node {
public:
    RisingTexts();

    void ShowTipsText(Vec2 point, int tips);
    void ShowCoinText(Vec2 point, int coins);
    void ShowComboText(Vec2 point, int count);
    void showAppriciationText(Vec2 point);

private:
    using Pool = std::array<Label*, 6>;

    Pool createPool(float fontSize);
    /// Sends the pool's first idle label up from the point. Null when all are busy.
    static Label* rise(const Pool& pool, const std::string& text, Vec2 point, float delay, float seconds);

    Pool tipsLabels_;
    Pool comboLabels_;
    Pool appreciationLabels_;
    Pool coinLabels_;
};

} // namespace quillan
