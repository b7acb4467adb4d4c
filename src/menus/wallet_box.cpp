/*
 * Shows one currency's balance and polls it each frame, rewriting the label when the number
 * differs from the one last shown. The energy box alone also gets a countdown panel, whose pointer
 * doubles as the test for whether there is a clock to run.
 */
#include "menus/wallet_box.h"

#include <algorithm>

#include "core/labels.h"
#include "engine/format.h"

namespace quillan {

WalletBox::WalletBox(Currency currency)
    : MSSprite("NewUT_TopBox.png"), currency_(currency),
      amount_(createLabelTTF(this, "000",
                             {.size = 40, .box = {70, 30}, .at = centre() + Vec2{3, 2}, .color = {0, 80, 151}})) {
    addSprite(this, format("NewUI_TP_BoxItem_%d.png", static_cast<int>(currency)), {16, 21});
    addSprite(this, "NewUI_TopBoxPlus.png", {129, 24});
    if (currency == Currency::Energy)
        addCountdown();
    scheduleUpdate();
}

void WalletBox::addCountdown() {
    Node* panel = addSprite(this, "NewEnergyTimePanel.png", {.at = {97, -7}, .depth = 1, .hidden = true});
    countdown_ = createLabelTTF(
        panel, "04:00",
        {.size = 30, .box = {panel->width() - 30, panel->height() - 14}, .at = panel->centre() + Vec2{10, -5}});
    countdownPanel_ = panel;
}

void WalletBox::update(float) {
    if (countdownPanel_)
        updateCountdown();
    if (const int amount = balance(currency_); amount != shownAmount_) {
        shownAmount_ = amount;
        amount_->setText(format("%d", amount));
    }
}

// Formats 125 seconds as "02:05", with negative time held at zero.
void WalletBox::updateCountdown() {
    const bool refilling = getTools() < kFullEnergy;
    if (refilling) {
        const int seconds = std::max(0, static_cast<int>(InitEnergyTimer()));
        countdown_->setText(format("%.2d:%.2d", seconds / 60, seconds % 60));
    } else if (countdownPanel_->isVisible()) {
        // The panel's visibility still tells of the previous frame here, so the clock restarts
        // once, when energy becomes full. Hiding the panel first would lose that moment.
        restartEnergyClock();
    }
    countdownPanel_->setVisible(refilling);
}

} // namespace quillan
