/*
 * Flies four small pictures between a node and a wallet box, and changes the wallet alongside. For
 * a gain, addEffect leaves the credit to a Delivery timed on the source, and flyToWallet only
 * draws; for a payment, the debit comes before any picture is made. Neither change of the balance
 * waits for a flight to finish. The pieces are children of the layer, move in its coordinates and
 * remove themselves at the end of their sequences.
 */
#include "core/currency_effects.h"

#include "core/delivery.h"
#include "core/ms_sprite.h"
#include "core/sounds.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/particles.h"
#include "engine/random.h"

namespace quillan {
namespace {

constexpr int kPieceCount = 4;
// Of the pieces 0 to 3, one alone sets off the box's pulse, so it plays once per gain and not four
// times.
constexpr int kLandingPiece = 1;
constexpr int kTrailingPiece = kPieceCount - 1;
// Piece i starts i times this late: 0, 0.015, 0.03 and 0.045 s.
constexpr float kPieceStagger = 0.015f;
constexpr float kCreditDelay = 0.4f;
constexpr int kFlightDepth = 100000;
constexpr int kFlightGlobalDepth = 1;
constexpr const char* kCoinTrail = "CoinTailParticle.plist";

struct CurrencyLook {
    float boxX;
    const char* piece;
    const char* boxPicture;
    /// How far from the source a piece may start.
    Vec2 scatter;
    const char* trail = kCoinTrail;
    /// It flies as the box's own picture: it trails from its middle and merges into the box without fading.
    bool merges = false;
};

// The currency's number is the index, so the entries must stand in the order of the enum. The
// table is static, which lets the landing callbacks keep a reference to an entry after flyToWallet
// has returned.
const CurrencyLook& lookOf(Currency currency) {
    static constexpr CurrencyLook kLooks[] = {
        {.boxX = 252, .piece = "SPItemSmall0.png", .boxPicture = "NewUI_TP_BoxItem_0.png", .scatter = {25, 25}},
        {.boxX = 425,
         .piece = "SPItemSmall1.png",
         .boxPicture = "NewUI_TP_BoxItem_1.png",
         .scatter = {15, 10},
         .trail = "DiamondTailParticle.plist"},
        {.boxX = 766, .piece = "NewUI_TP_BoxItem_2.png", .boxPicture = "NewUI_TP_BoxItem_2.png", .merges = true},
        {.boxX = 595, .piece = "SPItemSmall3.png", .boxPicture = "NewUI_TP_BoxItem_3.png", .scatter = {15, 10}},
    };
    return kLooks[static_cast<int>(currency)];
}

/// The control point that makes a flight sag below the straight line.
Vec2 randomBend(Vec2 from, Vec2 to) {
    // From (100, 100) to (300, 300) the middle is (200, 200); with random values between 0 and 1
    // the control point then lies between 50 and 100 on both axes.
    return (from + to) / 2 - Vec2{100 + 50 * randomUnit(), 100 + 50 * randomUnit()};
}

Vec2 randomOffset(Vec2 reach) {
    return {reach.x * (2 * randomUnit() - 1), reach.y * (2 * randomUnit() - 1)};
}

Sprite* addFlying(Node* layer, const char* picture, Vec2 at) {
    return addSprite(layer, picture, {.at = at, .depth = kFlightDepth, .globalDepth = kFlightGlobalDepth});
}

void addTrail(Node* piece, const char* particles, bool fromMiddle) {
    const Vec2 at = fromMiddle ? piece->centre() : Vec2{piece->width() / 2, 5};
    piece->add<ParticleSystem>({.at = at, .globalDepth = fromMiddle ? 0 : kFlightGlobalDepth}, particles)->leaveTrail();
}

// A trail is a child of its piece, so the delay after the fade also gives it another 0.15 s before
// it goes with the piece.
Action fadeAway() {
    return act::sequence({act::fadeOut(0.1f), act::delay(0.15f), act::removeSelf()});
}

// The pulse is played by a temporary copy of the box's picture laid over its place. Two rounds of
// 0.4 s end after 0.8 s, and then the copy removes itself.
void pulseBox(Node* layer, const CurrencyLook& look, Vec2 at) {
    addBurst(layer, "UITopPanelEffect.plist", at)->setGlobalDepth(kFlightGlobalDepth);
    const Action pulse = act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.2f, 1)});
    addFlying(layer, look.boxPicture, at)->run(act::sequence({act::repeat(2, pulse), act::removeSelf()}));
}

void addEffect(Currency currency, Node* source, Node* layer, int amount, Vec2 target) {
    // The source's timer holds the Delivery. If the source goes before 0.4 s are over, the
    // Delivery's last copy goes with it and pays at that moment.
    source->after(kCreditDelay, Delivery(currency, amount));
    flyToWallet(currency, source, layer, target);
}

} // namespace

Vec2 walletBoxPosition(Currency currency) {
    return {lookOf(currency).boxX, kScreen.height - 20};
}

void flyToWallet(Currency currency, const Node* source, Node* layer, Vec2 target) {
    Sound_CoinAdd();
    const CurrencyLook& look = lookOf(currency);
    // The source may hang under another parent, so its position is converted through world
    // coordinates. The target is taken as already being in the layer's.
    const Vec2 origin = layer->toLocal(source->worldPosition());
    const Vec2 bend = randomBend(origin, target);
    for (int i = 0; i < kPieceCount; ++i) {
        const Vec2 start = origin + randomOffset(look.scatter);
        Sprite* piece = addFlying(layer, look.piece, start);
        // Pieces start at scale 0 and stay invisible until their own delay is over and they pop
        // up.
        piece->setScale(0);
        if (i == kTrailingPiece)
            addTrail(piece, look.trail, look.merges);
        const auto land = [layer, &look, target, i] {
            if (i == kLandingPiece)
                pulseBox(layer, look, target);
        };
        // Piece i reaches the box after 0.015 * i + 0.2 + 0.3 + 0.5 s, so the pulse of piece 1
        // comes at about 1.015 s, well after the credit at 0.4 s.
        piece->run(
            act::sequence({act::delay(kPieceStagger * i), act::together({act::scaleTo(0.2f, 1), act::hop(0.2f, 10)}),
                           act::delay(0.3f), act::bezierTo(0.5f, start, bend, target), act::call(land),
                           look.merges ? act::removeSelf() : fadeAway()}));
    }
}

void CurrencyAddEffect(Currency currency, Node* source, Node* layer, int amount) {
    addEffect(currency, source, layer, amount, walletBoxPosition(currency));
}

void CoinAddEffect(Node* source, Node* layer, int amount, Vec2 target) {
    addEffect(Currency::Coins, source, layer, amount, target);
}

void CurrencyDeductEffect(Currency currency, const Node* target, Node* layer, int amount) {
    debit(currency, amount);
    Sound_CoinAdd();
    const Vec2 box = walletBoxPosition(currency);
    const Vec2 end = layer->toLocal(target->worldPosition());
    const Vec2 bend = randomBend(box, end);
    for (int i = 0; i < kPieceCount; ++i) {
        Sprite* piece = addFlying(layer, lookOf(currency).piece, box);
        // All pieces are created on the box at once, so each stays hidden until its turn to leave.
        piece->hide();
        if (i == kTrailingPiece)
            addTrail(piece, kCoinTrail, false);
        piece->run(act::sequence(
            {act::delay(kPieceStagger * i), act::show(), act::bezierTo(0.3f, box, bend, end), fadeAway()}));
    }
}

void CoinDeductEffect(const Node* target, Node* layer, int amount) {
    CurrencyDeductEffect(Currency::Coins, target, layer, amount);
}

void DiamondDeductEffect(const Node* target, Node* layer, int amount) {
    CurrencyDeductEffect(Currency::Diamonds, target, layer, amount);
}

void ChefCapDeductEffect(const Node* target, Node* layer, int amount) {
    CurrencyDeductEffect(Currency::ChefCaps, target, layer, amount);
}

} // namespace quillan
