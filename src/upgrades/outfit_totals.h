#pragma once

#include <array>

#include "engine/label.h"
#include "engine/sprite.h"
#include "records/outfits.h"

namespace quillan {

/// 0 to 3, in the order of kDressUpBenefits.
int benefitIndex(DressUpBenefitCode code);
std::string benefitIcon(DressUpBenefitCode code);

/// The side panel that adds up the benefits of all that the chef wears.
class OutfitTotals : public Node {
public:
    using QuestionHandler = std::function<void(Node* box, DressUpBenefitCode)>;

    explicit OutfitTotals(const QuestionHandler& onQuestion);

    void updateLeftPanel();
    Node* toggle() const { return toggle_; }
    /// Pushes the panel off the screen, or brings it back.
    void slide();

private:
    Sprite* toggle_;
    std::array<Label*, kDressUpBenefits.size()> values_{};
    bool isOut_ = true;
};

} // namespace quillan
