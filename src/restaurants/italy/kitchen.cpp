/*
 * Puts together the whole kitchen: first the backdrop, the dustbin and the storage plates, then
 * one group of stations after another. Each group adds its stations, opens them according to the
 * slots or items that the player has, and ties sprites, particles and films to phases of the
 * cooking. Stations that cook several dishes carry the sprites for each of them from the start,
 * and the dish in the phase picks those that show. Depths are set across the groups, so a changed
 * depth has to be checked against the neighbours' too.
 */
#include "restaurants/italy/description.h"

#include "restaurants/italy/gelato.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/pouring.h"
#include "restaurants/looks/smoke.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dustbin.h"
#include "restaurants/stations/storage_plates.h"

namespace quillan::italy {
namespace {

using namespace act;

constexpr float kBottleTilt = -80;
constexpr const char* kPouringBottle = "ITT1RJuiceBottleINGlass.png";

void addSoupBowl(Kitchen& kitchen, int index, Vec2 at, int depth) {
    // The index picks both the station's identity and the slot that opens it, so bowl 1 needs the
    // machine's slot 1.
    const Stack layers = addStack(kitchen, kSoupBowl + index, "ITT1RSoupBowl%d.png", 3,
                                  {.at = at, .depth = depth, .anchor = kFoot}, hasSlot(kSoupMachine, index), 5);
    // Layer 1 goes to the very back and layer 2 just in front of it, both behind the soup, which
    // names no depth of its own.
    layers[1]->setDepth(-2);
    layers.place(1, 1, {43, -3});
    layers[2]->setDepth(-1);
    layers.place(2, 2, {42, 10});

    Station* bowl = layers.station;
    // The soup grows from 0.7 to its full size and rises by 8, from 26 to 34, in the same time,
    // which makes the level seem to climb.
    animate(bowl, {.from = Event::Started, .after = {0.1f}},
            addSprite(bowl, "ITT1RSoupINBowl.png", {.at = {40, 26}, .scale = 0.7f, .hidden = true}), [](float seconds) {
                return together({scaleTo(0.9f * seconds, 1), moveTo(0.9f * seconds, {40, 34})});
            });
    emit(bowl, kWhileReady, addParticles(bowl, "ITT1RSoupBowlSmoke.plist", {40, 26}, 1));
}

void createSoup(Kitchen& kitchen) {
    // The pot asks for the machine without a slot number, while each bowl asks for its own slot.
    const Stack pot = addStack(kitchen, kSoupPot, "ITT1RSoupMachine%d.png", 2,
                               {.at = {135, 275}, .depth = 5, .anchor = kFoot}, hasSlot(kSoupMachine));
    // The last layer has to be above the steam at depth 4, so that the steam comes out from behind
    // it.
    pot[2]->setDepth(5);
    // The film and the steam belong to no phase. They run from the moment the kitchen is built,
    // whether a bowl is filling or not.
    addFilm(pot.station, "ITT1RSoupFrame%d.png", 0, 30, 0.1f, {.at = {49, 116}});
    pot.station->add<ParticleSystem>({.at = {53, 102}, .depth = 4}, kWhiteSmoke);
    addTouchArea(pot.station, {129, 360}, {1, 2.2f});

    // The bowl that stands lower on the screen is nearer to the viewer, so it gets the greater
    // depth.
    addSoupBowl(kitchen, 0, {221, 248}, 6);
    addSoupBowl(kitchen, 1, {249, 318}, 5);
    const Stack bread = addStack(kitchen, kBreadBasket, "ITT1RSoupBread%d.png", 6,
                                 {.at = {97, 216}, .depth = 7, .anchor = kFoot}, owns(kBread));
    addTouchArea(bread.station, {100, 255}, {1.2f, 1});
}

// Layer 0 is the juice and grows first. Layers 1 to 3 come in later, at a fixed pace that does not
// depend on the cook time.
void showAperitivo(Station* glass) {
    const Sprites juice = addSpriteStack(glass, "ITT1RJuiceINGlass%d.png", 3,
                                         {.at = {27, 15}, .depth = 2, .anchor = kFoot, .hidden = true});
    // Squashed to a tenth of its height, the juice starts as a thin layer at the bottom of the
    // glass.
    juice[0]->setScale(0.8f, 0.1f);
    animate(glass, {.from = Event::Started, .after = {0.2f}}, juice[0],
            [](float seconds) { return scaleTo(0.6f * seconds, 1); });
    for (int layer = 1; layer <= 3; ++layer) {
        // Layers 1 and 2 teeter once they have faded in; layer 3 just fades in and stays still.
        const bool isIce = layer < 3;
        juice[layer]->setOpacity(0);
        animate(glass, {.from = Event::Started, .after = {0.8f}}, juice[layer], [isIce](float) {
            return isIce ? sequence({fadeIn(0.1f), teeter(3)}) : fadeIn(0.1f);
        });
    }
}

/// Returns the bottle's stop at the glass.
PourLook::Stop addGlass(Kitchen& kitchen, int index, Vec2 at, int depth, Vec2 hitAt) {
    const Stack layers = addStack(kitchen, kGlass + index, "ITT1RJuiceGlass%d.png", 2,
                                  {.at = at, .depth = depth, .anchor = kFoot}, hasSlot(kAperitivoMachine, index), 5);
    layers[2]->setDepth(-1);
    layers.place(2, 2, {35, 5});
    Station* glass = layers.station;
    addTouchArea(glass, hitAt, {0.5f, 1});
    showAperitivo(glass);

    // This bottle is a child of the glass, so its place is measured from the glass. The stop
    // returned below is for a bottle that belongs to the kitchen and is measured there: a glass at
    // {159, 113} gives {233, 214}. If one of the two moves, the other has to follow.
    Sprite* bottle = addSprite(glass, kPouringBottle, {.at = {100, 101}, .depth = 1, .rotation = kBottleTilt});
    // The stream hangs on the tilted bottle and inherits its rotation. Turning it back by the same
    // angle, -80 + 80 = 0, lets it fall straight down.
    Sprite* stream = addSprite(bottle, "ITT1RJuiceLiquid.png",
                               {.at = {8, 133}, .anchor = {0.6f, 0.95f}, .rotation = -kBottleTilt, .hidden = true});
    // The anchor is near the top of the stream, so as it grows from 0.3 to its full length it
    // reaches downwards from the bottle's mouth.
    stream->setScale(1, 0.3f);
    animate(glass, kWhileCooking, stream, [](float seconds) { return scaleTo(0.2f * seconds, 1); });
    return {.glass = glass, .at = at + Vec2{74, 101}, .standIn = bottle};
}

void createJuice(Kitchen& kitchen) {
    // The cooler and the plate under the glasses share this answer, so they appear together.
    const bool open = hasSlot(kAperitivoMachine);
    const Stack cooler =
        addStack(kitchen, kBottle, "ITT1RJuiceBottle%d.png", 6, {.at = {148, -39}, .depth = 80, .anchor = kFoot}, open);
    addTouchArea(cooler.station, {147, 54}, {1.3f, 1.9f});
    cooler.station->add<ParticleSystem>({.at = {70, 91}}, kWhiteSmoke);
    addSprite(cooler.station, "ITT1RJBShadow.png", {75, 67}, -1);
    addSprite(&kitchen, "ITT1RJuicePlate.png", {.at = {155, 155}, .depth = 7, .hidden = !open});

    // Braces evaluate their contents from left to right, so the moving bottle is added first and
    // then glasses 0, 1 and 2. Its depth of 85 carries it over the cooler at 80 and over the
    // glasses at 8 and 9.
    showPour(
        cooler.station,
        {.mover = addSprite(&kitchen, kPouringBottle, {.at = {133, 56}, .depth = 85, .hidden = true}),
         .resting = cooler[2],
         .tilt = kBottleTilt,
         .stops = {addGlass(kitchen, 0, {159, 113}, 9, {160, 150}), addGlass(kitchen, 1, {198, 154}, 8, {198, 194}),
                   addGlass(kitchen, 2, {109, 135}, 8, {109, 174})}});
}

/// They drop into the oil one after another, sink and come up again.
void showArancini(Station* pan) {
    // One pair for each piece: where it lies once it has sunk, and where it floats afterwards. The
    // list is static, so the motion can read it after this function has returned.
    static constexpr struct {
        Vec2 drop, rest;
    } kPlaces[] = {{{50, 133}, {45, 135}}, {{80, 131}, {83, 132}}, {{43, 108}, {42, 105}}, {{73, 104}, {77, 104}}};

    // With a cook time of 10 seconds, piece 2 waits 0.1 seconds, sinks until 1.1, stays down until
    // 2.1 and has surfaced by 5.1. It begins to teeter at 1.1, just as it reaches the bottom. The
    // wait between pieces is in plain seconds and does not stretch with the cook time, unlike the
    // other steps.
    FoodLook look{
        .dish = kArancini, .motion = [](int piece, float seconds) {
            const auto& [drop, rest] = kPlaces[piece];
            const float turn = 0.05f * static_cast<float>(piece);
            const float tenth = 0.1f * seconds;
            const Action sink = together({moveTo(tenth, drop), scaleTo(tenth, 0.8f)});
            const Action surface = together({moveTo(3 * tenth, rest), scaleTo(3 * tenth, 1), fadeIn(2 * tenth)});
            return together(
                {sequence({hide(), delay(turn), show(), sink, delay(tenth), surface}), later(tenth + turn, teeter(5))});
        }};
    // Each piece starts 20 above its drop point and half transparent, so that it is seen falling
    // in and then grows clear as it surfaces. The pieces are added in the order of the places,
    // because the motion finds its place by the piece's index.
    for (const auto& place : kPlaces)
        look.pieces.push_back(addFood(pan, "ArchiniINPan%d.png", 0,
                                      {.at = place.drop + Vec2{0, 20}, .depth = 3, .scale = 0.9f, .opacity = 150}));
    showFood(pan, look);
}

void showSaltimbocca(Station* pan) {
    // Both pieces move alike, so the index is ignored: they swell from 0.8 to full size in the
    // first fifth of the time and then tremble.
    FoodLook look{.dish = kSaltimbocca, .motion = [](int, float seconds) {
                      return sequence({scaleTo(0.2f * seconds, 1), tremble(3)});
                  }};
    for (Vec2 at : {Vec2{48, 138}, Vec2{81, 122}})
        look.pieces.push_back(addFood(pan, "SaltimboccaINPan%d.png", 0, {.at = at, .depth = 3, .scale = 0.8f}));
    showFood(pan, look);
}

void addPan(Kitchen& kitchen, int index, Vec2 at) {
    constexpr Vec2 kOil{64, 121};
    Station* pan = addStack(kitchen, kPan + index, "ITT1RFryingPan%d.png", 1, {.at = at, .depth = 95},
                            hasSlot(kFryingPan, index), 5)
                       .station;
    addFilm(pan, "ITT1RPanOilFrame%d.png", 0, 30, 0.1f, {.at = {64, 124}});
    // These bubbles are there from the start, even in an empty pan. The stronger ones below come
    // on top of them when food goes in.
    pan->add<ParticleSystem>({.at = kOil, .depth = 4}, "ITT1RFryingPanOilBubbleIdle.plist");

    // The extra bubbles and the picture of the leaping oil share this part of the cook time, so
    // they end together: after 3 seconds of a 5 second fry.
    constexpr float kSpitsFor = 0.6f;
    spitAtFirst(pan, kSpitsFor, addParticles(pan, "ITT1RFryingPanOilBubbleAdd.plist", kOil, 4));
    // The phase goes on after the oil has calmed down, so the picture has to hide itself early.
    animate(pan, kWhileFull, addSprite(pan, "PanOilUp.png", {.at = pan->centre(), .hidden = true}),
            [](float seconds) { return later(kSpitsFor * seconds, hide()); });
    emit(pan, kWhileBurnt, addParticles(pan, kBlackSmoke, {64, 103}, 4));
    // Every pan gets the pieces of both dishes. They stay hidden until the pan starts the dish
    // that they belong to.
    showArancini(pan);
    showSaltimbocca(pan);
}

void createArchiniSaltimbocca(Kitchen& kitchen) {
    // The stove at 90 lies between the trays at 87 and the pans at 95.
    addSprite(&kitchen, "ITT1RPanStove.png", {.at = {502, 78}, .depth = 90, .hidden = !hasSlot(kFryingPan)});
    addPan(kitchen, 0, {443, 97});
    addPan(kitchen, 1, {574, 97});
    addTray(kitchen, {kAranciniTray, kRawArancini, "ITT1RArchiniRaw%d.png", 9, {307, 83}, 87}, {{304, 106}, {1, 1.7f}});
    addTray(kitchen, {kSaltimboccaTray, kRawSaltimbocca, "ITT1RSaltimboccaRaw%d.png", 8, {700, 83}, 87},
            {{701, 99}, {1, 1.7f}});
}

void showPastaAndRisotto(Station* karahi) {
    constexpr Vec2 kSteam{66, 88};
    showFood(karahi, {.pieces = addFoodPieces(karahi, "ITT1RNoodleInBowl%d_%d.png", 6, {.depth = 3}),
                      .dish = kPasta,
                      .motion = [](int, float) { return tremble(1); }});
    // Over a cook time of 10 seconds the gravy fades in during the first second, stays until 7 and
    // is gone at 8, while its film runs alongside.
    animate(karahi, {.from = Event::Started, .dish = kPasta},
            addSprite(karahi, "ITT1RNoodleGravy0.png", {.at = {63, 83}, .depth = 1, .opacity = 0}), [](float seconds) {
                return together({film("ITT1RNoodleGravy%d.png", 30),
                                 sequence({fadeIn(0.1f * seconds), delay(0.6f * seconds), fadeOut(0.1f * seconds)})});
            });

    Food* rice = addFood(karahi, "ITT1RRiceINBowl%d.png", 0, {.at = {65, 90}, .depth = 3});
    // No motion is given, so the rice is simply shown where it lies. Its movement comes from the
    // two films, one for the raw layer and one for the cooked layer.
    showFood(karahi, {.pieces = {rice}, .dish = kRisotto});
    filmFood(karahi, kRisotto, rice, "ITT1RWhiteRice%d.png", "ITT1RBrownRice%d.png", 31);

    showSmoke(karahi, {.at = kSteam, .depth = 9, .whiteDuring = {Event::Started, Event::Burnt, kPasta, {0.1f}}});
    emit(karahi, {Event::Started, Event::Burnt, kRisotto}, addParticles(karahi, kWhiteSmoke, kSteam, 9));
}

void addKarahis(Kitchen& kitchen) {
    // The first two burners are in front and the last two behind. The order matters twice: the
    // index is also the slot number, and from index 2 on a karahi is drawn smaller and further
    // back.
    constexpr struct {
        Vec2 karahi, hitArea, cap;
    } kBurners[] = {
        {{826, 150}, {822, 169}, {816, 150}},
        {{959, 150}, {952, 169}, {946, 150}},
        {{800, 244}, {797, 269}, {791, 244}},
        {{919, 244}, {914, 269}, {905, 244}},
    };
    for (int index = 0; const auto& at : kBurners) {
        const bool behind = index >= 2;
        const int depth = behind ? 6 : 7;
        const Stack karahi = addStack(kitchen, kKarahi + index, "ITT1RFryingBowl%d.png", 2,
                                      {.at = at.karahi, .depth = depth, .scale = behind ? 0.89f : 1},
                                      hasSlot(kKarahiMachine, index), kInFrontOfFood);
        // Layer 1 is moved behind the food, while the other layers keep the depth in front of it.
        karahi[1]->setDepth(-1);
        addTouchArea(karahi.station, at.hitArea, behind ? Vec2{1.1f, 1.3f} : Vec2{1.2f, 1.5f});
        showPastaAndRisotto(karahi.station);
        // A burner without a karahi to use is covered with a cap, which is drawn at the same depth
        // as the karahi would be.
        if (!karahi.station->isOpen())
            addSprite(&kitchen, "ITT1RStoveCap.png", {.at = at.cap, .depth = depth, .scale = behind ? 0.9f : 1});
        ++index;
    }
}

/// The crank and the strips of the pasta machine. Each portion draws three strips anew, and portions in quick
/// succession take the next three.
class PastaRoller : public Node {
public:
    // The crank rests on picture 7, which is also the last frame of its turn, so it stops without
    // a jump.
    explicit PastaRoller(Station* machine) : handle_(addCentred(machine, "ITT1RNoodleHandle7.png", 10)) {
        for (int strip = 0; strip < kStrips; ++strip) {
            // The strips lie along a slanting line, from {14, 76} for strip 0 to {48.1, 39.7} for
            // strip 11. They hang from their top edge, so a strip that is stretched from nothing
            // grows downwards.
            const auto along = static_cast<float>(strip);
            strips_.push_back(
                addSprite(machine, "ITT1RNoodleINMachine.png",
                          {.at = {14 + 3.1f * along, 76 - 3.3f * along}, .depth = 2, .anchor = {0.5, 1}}));
        }
        // The listener keeps a pointer to this node, so the node must live as long as the machine
        // can be used. It is added as the machine's own child.
        machine->on(Event::Used, [this] { NoodleRawAction(); });
    }

private:
    // This has to be a multiple of the group size. Otherwise the last group would reach past the
    // end of the strips.
    static constexpr int kStrips = 12;
    static constexpr int kStripsInGroup = 3;

    void NoodleRawAction() {
        // Two turns of eight frames take 1.6 seconds. A portion drawn during that time leaves the
        // crank turning and only draws its strips.
        if (!handle_->hasActions())
            handle_->run(repeat(2, act::animate(frames("ITT1RNoodleHandle%d.png", 0, 7), 0.1f)));
        for (int place = 0; place < kStripsInGroup; ++place) {
            Sprite* strip = strips_[noodleStripGroup_ + place];
            strip->setScale(1, 0);
            // The strips start 0, 0.1 and 0.2 seconds late and need 0.4 each, so the last is out
            // after 0.6 seconds, just when the timer below fires.
            strip->run(later(0.1f * static_cast<float>(place), scaleTo(0.4f, 1)));
        }
        noodleStripGroup_ = (noodleStripGroup_ + kStripsInGroup) % kStrips;
        // Each portion takes back its own step when its strips are out. Two quick portions go 0,
        // 3, 6 and then return to 3 and 0, so a lone portion starts at strip 0. A fourth quick
        // portion wraps round to 0, and the limit keeps the timers that follow from going below
        // it.
        after(0.6f, [this] { noodleStripGroup_ = std::max(noodleStripGroup_ - kStripsInGroup, 0); });
    }

    Sprite* handle_;
    Sprites strips_;
    // The index of the first strip for the next portion, not the number of a group: 0, 3, 6 or 9.
    int noodleStripGroup_ = 0;
};

void createNoodleRice(Kitchen& kitchen) {
    addKarahis(kitchen);
    Station* machine =
        addStack(kitchen, kPastaMachine, "ITT1RNoodleRaw%d.png", 2, {.at = {832, 45}, .depth = 4}, owns(kRawPasta), 5)
            .station;
    // The machine is passed twice, once as the parent and once to the constructor, which puts the
    // crank and the strips directly on it.
    machine->add<PastaRoller>({}, machine);
    addTouchArea(machine, {822, 40}, {1.2f, 1.3f});

    addTray(kitchen, {kRisottoMaker, kRawRice, "ITT1RRiceRaw%d.png", 3, {943, 43}, 2}, {{950, 40}, {1.2f, 1.3f}});
    addTray(kitchen, {kShrimpBowl, kShrimps, "ITT1RNoodleTopping%d.png", 3, {758, 342}, 5});
    addTray(kitchen, {kChickenBowl, kChickenPieces, "ITT1RRiceTopping%d.png", 4, {865, 351}, 5});
}

void addBackdrop(Kitchen& kitchen) {
    addSprite(&kitchen, "ITT1RBGBack0.png", kScreenCentre);
    addSprite(&kitchen, "ITT1RBGLeftTree.png", {.at = {75, 470}, .anchor = {0.75f, 0.05f}});
    addSprite(&kitchen, "ITT1RBGRightTree.png", {.at = {1059, 470}, .anchor = {0.25f, 0.05f}});
    addSprite(&kitchen, "ITT1RBGBack1.png", Vec2{kScreenCentre.x, 372});
    addSprite(&kitchen, "ITT1RBG1.png", kScreenCentre, 2);
    // This picture and the next each lie one step in front of the station behind them: 5 over the
    // pasta machine at 4, and 3 over the rice at 2.
    addSprite(&kitchen, "ITT1RBGRawUp0.png", {819, 73}, 5);
    addSprite(&kitchen, "ITT1RBGRawUp1.png", {943, 64.5f}, 3);
    // In front of the aperitivo cooler at 80, but behind the trays at 87 and the stove at 90.
    addSprite(&kitchen, "ITT1RBG2.png", {501, 80}, 85);
    addSprite(&kitchen, "ITT1RBGNeckleash.png", {19, 98}, 4);
}

} // namespace

void buildKitchen(Kitchen& kitchen) {
    addBackdrop(kitchen);
    install(kitchen, Dustbin{"ITT1RDustbin.png", {.at = {644, 153}, .depth = 2, .anchor = kFoot}});
    install(kitchen, StoragePlates{.picture = "ITT1RBGStorage.png",
                                   .at = {{{383, 269}, {510, 269}, {636, 269}}},
                                   .dishAt = {0, 25},
                                   .unlockName = "StoragePlate_Italy_T1"});
    createSoup(kitchen);
    createJuice(kitchen);
    createArchiniSaltimbocca(kitchen);
    createNoodleRice(kitchen);
    createGelato(kitchen);
}

} // namespace quillan::italy
