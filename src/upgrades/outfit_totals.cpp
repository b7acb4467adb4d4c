/*
 * Lists a total per benefit in a side panel that slides in and out. The constructor builds one box
 * for each benefit code and files its label under benefitIndex(), the same index that picks the
 * icon. The labels stay empty until updateLeftPanel() reads the totals, and it must be called
 * again after they change. slide() flips isOut_, which decides both the target position and the
 * toggle's picture.
 */
#include "upgrades/outfit_totals.h"

#include "core/anchors.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/format.h"

namespace quillan {
namespace {

constexpr Vec2 kToggleAt{147, 501};
constexpr Placement kPanelPlace{.at = Vec2{0, 339}, .anchor = Vec2{0, 0.5f}};
constexpr Vec2 kFirstBoxAt{60, 325};
constexpr float kBoxGap = 60;
constexpr Vec2 kQuestionOffset{35, 55};
constexpr Vec2 kPushedAway{-130, 0};

} // namespace

int benefitIndex(DressUpBenefitCode code) {
    // Counts from the first code, so the codes must be consecutive and listed in ascending order
    // to stay within values_.
    return static_cast<int>(code) - static_cast<int>(kDressUpBenefits.front());
}

std::string benefitIcon(DressUpBenefitCode code) {
    return format("NewDUSPBS_%d.png", benefitIndex(code));
}

OutfitTotals::OutfitTotals(const QuestionHandler& onQuestion)
    : toggle_(addSprite(this, "NewDUSideBTN2_1.png", kToggleAt)) {
    MSSprite* panel = addSprite(this, "NewDUSidePanel.png", kPanelPlace);
    Vec2 at = kFirstBoxAt;
    for (const DressUpBenefitCode code : kDressUpBenefits) {
        MSSprite* box = addSprite(panel, "NewDUSPBSBox.png", at);
        addSprite(box, benefitIcon(code), {.at = {box->centre().x, box->height() - 5}, .anchor = kFoot});
        values_[benefitIndex(code)] = addCaption(box, "", 40, {20, box->height() / 3});
        panel->add<Button>({.at = at + kQuestionOffset}, "NewDUQuestionMark.png",
                           [onQuestion, box, code] { onQuestion(box, code); });
        // Each box goes below the last: with boxes 50 high, y runs 325, 215, 105.
        at.y -= box->height() + kBoxGap;
    }
}

void OutfitTotals::updateLeftPanel() {
    for (const DressUpBenefitCode code : kDressUpBenefits)
        values_[benefitIndex(code)]->setText(std::to_string(getDressUpBenefit(code)));
}

void OutfitTotals::slide() {
    // The pressed picture is that of the state being left, so it is chosen before the flip. The
    // later one reads isOut_ when it fires, and so follows a quick second tap.
    toggle_->setTexture(isOut_ ? "NewDUSideBTN2_2.png" : "NewDUSideBTN1_2.png");
    isOut_ = !isOut_;
    toggle_->after(0.1f, [this] { toggle_->setTexture(isOut_ ? "NewDUSideBTN2_1.png" : "NewDUSideBTN1_1.png"); });
    // A slide still running is stopped first. The targets are absolute, so a panel caught halfway
    // still ends at 0 or -130. The toggle is a child and moves along, from x 147 to 17.
    stopActions();
    run(act::moveTo(0.3f, isOut_ ? Vec2{} : kPushedAway));
}

} // namespace quillan
