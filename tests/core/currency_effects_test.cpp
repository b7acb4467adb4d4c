/*
 * Plays the add and deduct effects on a layer and checks when the balance changes. A credit lands
 * after a delay, a debit at once, and an interrupted credit still lands exactly once.
 */
#include "core/currency_effects.h"

#include <gtest/gtest.h>

#include "app/game_application.h"
#include "engine/director.h"
#include "support/game.h"

namespace quillan {
namespace {

TEST(CurrencyEffects, CreditAfterTheirDelayDebitAtOnceAndLeaveNothingBehind) {
    Game game;
    Layer* layer = game.show<Layer>();
    Node* button = layer->add<Node>({.at = kScreenCentre});
    for (const Currency currency : kCurrencies) {
        CurrencyAddEffect(currency, button, layer, 7);
        // The two waits bracket the delay: nothing has been credited at 0.35 s, and everything has
        // by 0.45 s.
        game.wait(0.35);
        EXPECT_EQ(balance(currency), 0);
        game.wait(0.1);
        EXPECT_EQ(balance(currency), 7);
        CurrencyDeductEffect(currency, button, layer, 3);
        EXPECT_EQ(balance(currency), 4);
    }
    game.wait(5);
    // The one child left is the button, so the effects have removed their own nodes.
    EXPECT_EQ(layer->children().size(), 1u);
    EXPECT_EQ(game.missingArt(), std::vector<std::string>{});
}

TEST(CurrencyEffects, ARewardArrivesOnceWhateverInterruptsIt) {
    const std::pair<const char*, void (*)(Node*)> interruptions[] = {
        {"source removed", [](Node* source) { source->remove(); }},
        {"actions stopped", [](Node* source) { source->stopActions(); }},
        {"scene replaced", [](Node*) { director().replaceScene(sceneOf<Layer>()); }},
        {"background",
         [](Node*) {
             GameApplication().enterBackground();
             GameApplication().enterForeground();
         }},
    };
    Game game;
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // One game serves all rounds, so coins from earlier rounds are still in the balance.
        const int before = getCoin();
        Layer* layer = game.show<Layer>();
        Node* source = layer->add<Node>({});
        CoinAddEffect(source, layer, 25);
        game.wait(0.1);
        interrupt(source);
        // Only 0.15 s have passed, less than the normal delay, so the interruption itself must pay
        // out. The later check catches a second payment.
        game.wait(0.05);
        EXPECT_EQ(getCoin(), before + 25);
        game.wait(2);
        EXPECT_EQ(getCoin(), before + 25);
    }
}

} // namespace
} // namespace quillan
