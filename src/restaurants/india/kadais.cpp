/*
 * Builds the frying kadai with its raw plates and chutneys, and the stove with its two kadais,
 * batter and carrots. The functions add stations to the kitchen and tie sprites, films and
 * particles to the phases between a station's events, often narrowed to one dish. The main steps
 * are timed as shares of the cook time, so they stay in step however long a dish takes. A Scoop
 * joins the two halves of the lifting: food in the oil hides at the share at which its copy on the
 * skimmer appears.
 */
#include "restaurants/india/kadais.h"

#include "restaurants/india/description.h"
#include "restaurants/looks/food.h"
#include "restaurants/looks/stacks.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"

namespace quillan::india {
namespace {

using namespace act;

/// How one dish leaves the oil. Times are shares of the cook time.
struct Scoop {
    int dish;
    /// The skimmer dips in, and has the food kDip later.
    float dipsAt;
    // Both places are in the kitchen's coordinates, since the skimmer is a child of the kitchen
    // and not of the kadai.
    Vec2 dipsFrom;
    Vec2 restsAt;
    // Length of one leg of a shake, which goes out and back. Samosas lift at 0.9 and shake for 2 *
    // 0.03, ending at 0.96. Potatoes lift at 0.6 and shake twice for 2 * 0.09, which also ends at
    // 0.96. Past 1 the shaking would outlast the cooking.
    float shake;
    int shakes = 1;

    static constexpr float kDip = 0.1f;
    // Both sides of the handover read this value: untilScooped hides the food and showScoop
    // reveals its copy. For samosas it is 0.8 + 0.1 = 0.9.
    constexpr float liftsAt() const { return dipsAt + kDip; }
};

Sprite* addSkimmer(Kitchen& kitchen, float scale) {
    return addSprite(&kitchen, "INT1_Jahra.png", {.depth = 56, .scale = scale, .hidden = true});
}

/// The skimmer lifts the food out of the oil, and holds it until it is taken.
void showScoop(Station* kadai, Sprite* skimmer, const Scoop& scoop, const Sprites& load, const char* burnt) {
    // Sets the whole pose in one go, because the skimmer is used again and would otherwise keep
    // the flip, anchor or angle of its last scoop. The anchor changes together with the flip.
    const auto hold = [skimmer](Vec2 at, bool dipped) {
        return call([=] {
            skimmer->setPosition(at);
            skimmer->setFlipY(dipped);
            skimmer->setAnchor({0, dipped ? 0 : 1});
            skimmer->setRotation(dipped ? 45 : 0);
            skimmer->show();
        });
    };
    // The skimmer stays hidden until dipsAt, turns from 45 to 55 degrees during the dip, then
    // jumps to its resting place and shakes. The sequence doesn't end with a hide, so the skimmer
    // stays up with its load.
    animate(kadai, {.from = Event::Started, .dish = scoop.dish}, skimmer, [=](float t) {
        const Action shake =
            sequence({moveBy(scoop.shake * t, {-5, 5}), ease(Ease::BackOut, moveBy(scoop.shake * t, {5, -5}))});
        return sequence({hide(), delay(scoop.dipsAt * t), hold(scoop.dipsFrom, true), rotateTo(Scoop::kDip * t, 55),
                         hold(scoop.restsAt, false), repeat(scoop.shakes, shake)});
    });
    // The callers make these pieces children of the skimmer, so they follow its shaking without
    // actions of their own.
    for (Sprite* piece : load) {
        reveal(kadai, {.from = Event::Started, .dish = scoop.dish, .after = {scoop.liftsAt()}}, piece);
        swapPicture(kadai, kWhileBurnt, piece, burnt);
    }
}

/// Food lies in the oil until the skimmer has it.
Action untilScooped(const Scoop& scoop, float cookSeconds, const Action& motion) {
    // The motion may loop without end, so a hide placed after it in a sequence would not be
    // reached. It runs beside the motion on its own delay instead: with a cook time of 10 seconds,
    // samosas vanish after 9.
    return together({motion, later(scoop.liftsAt() * cookSeconds, hide())});
}

/// The oil simmers all the time, and foams when food goes in.
void addSimmer(Station* kadai, Vec2 bubbles, Vec2 steam, int steamDepth, int foamsFor = 0) {
    kadai->add<ParticleSystem>({.at = bubbles, .depth = 5}, "kadaiOilBubbleIdle.plist");
    kadai->add<ParticleSystem>({.at = steam, .depth = steamDepth}, "SamosaKadaiSteamIdle.plist");
    // The idle particles above run apart from any phase; these two come on top between Started and
    // Cooked. The frying kadai leaves foamsFor at 0 for both its dishes, while the stove passes
    // kJalebi so that halwa brings no foam.
    const Phase frying{Event::Started, Event::Cooked, foamsFor};
    emit(kadai, frying, addParticles(kadai, "kadaiOilBubbleAdd.plist", bubbles, 5));
    emit(kadai, frying, addParticles(kadai, "SamosaKadaiSteamAdd.plist", steam, steamDepth));
}

// The frying kadai

void fry(Station* kadai, Sprite* foam, const Scoop& scoop, std::vector<Food*> pieces, std::function<Action(int)> bob) {
    // Shared by both dishes of the frying kadai, which differ in their Scoop, their pieces and how
    // a piece bobs. The lambdas keep copies of the scoop and of bob, as they outlive this call.
    showFood(kadai, {.pieces = std::move(pieces),
                     .dish = scoop.dish,
                     .brownsFrom = {0.5f},
                     .brownsUntil = {0.8f},
                     .motion = [=](int piece, float t) { return untilScooped(scoop, t, bob(piece)); }});
    // The foam thins out over the time up to the dip: 0.8 of the cook time for samosas, 0.5 for
    // potatoes.
    animate(kadai, {.from = Event::Started, .dish = scoop.dish}, foam,
            [share = scoop.dipsAt](float t) { return fadeOut(share * t); });
}

void showSamosas(Station* kadai, Sprite* foam, Sprite* skimmer) {
    constexpr Scoop kScoop{
        .dish = kSamosa, .dipsAt = 0.8f, .dipsFrom = {-40, 327}, .restsAt = {-30, 331}, .shake = 0.03f};
    std::vector<Food*> samosas;
    for (Vec2 at : {Vec2{71, 69}, {124, 60}})
        samosas.push_back(addFood(kadai, "INT1_SamosaInKadai%d.png", 1, {.at = at, .depth = 3}));
    // The two samosas rock in opposite directions. One round takes three steps of 0.3 seconds, and
    // its moves cancel out, so a samosa doesn't wander however often the loop runs.
    fry(kadai, foam, kScoop, samosas, [](int piece) {
        const float tilt = piece == 0 ? -2 : 2;
        return loop(
            {together({moveBy(0.3f, {1, 1}), rotateTo(0.3f, tilt)}), moveBy(0.3f, {-1, -1}), rotateTo(0.3f, -tilt)});
    });
    // The copies on the skimmer start with picture 2, not the raw picture 1 used in the oil, and
    // change to picture 3 when the dish burns.
    showScoop(kadai, skimmer, kScoop,
              addPieces(skimmer, "INT1_SamosaInKadai2.png", {{68, 25}, {86, 19}}, {.scale = 0.65f}),
              "INT1_SamosaInKadai3.png");
}

void showPotatoes(Station* kadai, Sprite* foam, Sprite* skimmer) {
    constexpr Scoop kScoop{
        .dish = kPotatoes, .dipsAt = 0.5f, .dipsFrom = {-40, 327}, .restsAt = {-30, 331}, .shake = 0.09f, .shakes = 2};
    // Fifteen places in the oil, matched by fifteen on the skimmer below. The lists are walked
    // separately, so a piece added to one needs a partner in the other to keep the amounts equal.
    constexpr Vec2 kInOil[] = {{68, 86},  {95, 88},  {59, 71},  {83, 69}, {119, 81}, {81, 74}, {72, 63}, {100, 55},
                               {125, 66}, {102, 70}, {135, 75}, {49, 83}, {132, 62}, {85, 61}, {105, 85}};
    std::vector<Food*> pieces;
    for (Vec2 at : kInOil)
        pieces.push_back(
            addFood(kadai, "INT1_PotatoInOil%d.png", 1, {.at = at, .depth = 3, .rotation = vary(-50, 100)}));
    // The turns are relative, 3 degrees one way and 3 back, so each piece keeps the varied angle
    // it was placed with. A rotateTo would bring them all to the same angle.
    fry(kadai, foam, kScoop, pieces, [](int) {
        return loop({together({moveBy(0.2f, {1, 1}), rotateBy(0.2f, -3)}), moveBy(0.2f, {-1, -1}), rotateBy(0.2f, 3)});
    });

    constexpr Vec2 kOnSkimmer[] = {{65, 28}, {76, 26}, {83, 23}, {89, 17}, {61, 19}, {69, 15}, {79, 11}, {92, 16},
                                   {84, 25}, {64, 30}, {74, 28}, {62, 25}, {72, 18}, {78, 18}, {74, 28}};
    Sprites load;
    for (Vec2 at : kOnSkimmer)
        load.push_back(addSprite(skimmer, "INT1_PotatoInOil2.png", {.at = at, .depth = 1, .rotation = vary(-50, 100)}));
    showScoop(kadai, skimmer, kScoop, load, "INT1_PotatoInOil3.png");
}

void addFryingKadai(Kitchen& kitchen) {
    const bool open = hasSlot(kFryer);
    addSprite(&kitchen, "INT1_SamosaBase.png", {.at = {100, 183}, .depth = 5, .hidden = !open});
    addSprite(&kitchen, "INT1_SamosaStove.png", {.at = {107, 191}, .depth = 5, .hidden = !open});
    Station* kadai = kitchen.addStation(kFryingKadai, "INT1_SamosaKadai.png", {.at = {81, 248}, .depth = 55}, open);
    // Depths inside the kadai decide what covers what: oil at 2, food at 3, foam cover at 4, the
    // kadai's top at 5 and the flame at 6.
    addFilm(kadai, "INT1_SamosaOil%d.png", 1, 31, 0.1f, {.at = {95, 70}, .depth = 2, .scale = 1.2f});
    addSimmer(kadai, {94, 67}, {94, 67}, 5);
    addCentred(kadai, "INT1_SamosaKadaiTop.png", 5);
    addFlame(kadai, {.at = {94, 21}, .depth = 6, .scale = 1.1f});

    // Samosas and potatoes share one foam cover and one skimmer. That works because each animation
    // on them is bound to its own dish.
    Sprite* foam = addSprite(kadai, "INT1_SamosaKadaiOilCover.png", {.at = {100, 72}, .depth = 4, .hidden = true});
    Sprite* skimmer = addSkimmer(kitchen, 1.5f);
    showSamosas(kadai, foam, skimmer);
    showPotatoes(kadai, foam, skimmer);
}

/// The two plates stand in a rack under the worktop, between its slices.
void addRawPlates(Kitchen& kitchen) {
    constexpr Vec2 kRack{80, 72};
    // The rack's slices and the two plates give no depth, so the order of adding layers them. The
    // samosa plate goes over BG5 and under BG5_1, the potato dish over BG5_1 and under BG5_2.
    // Moving one of these lines changes what hides what.
    addSprite(&kitchen, "INT1_BG5_0.png", kRack);
    addSprite(&kitchen, "INT1_BG5.png", kRack);

    Station* samosas = kitchen.addStation(kSamosaPlate, "INT1_SamosaDish.png", {.at = {76, 94}}, owns(kSamosaItem));
    addSprite(samosas, "INT1_SamosaDishShadow.png", {89, 51}, 49);
    hopInTurn(
        samosas,
        addPieces(
            samosas, "INT1_PlateSamosa.png",
            {{57, 68}, {87, 66}, {110, 64}, {43, 59}, {74, 59}, {98, 58}, {119, 59}, {58, 48}, {105, 51}, {81, 45}},
            {.depth = 1}));
    addSprite(&kitchen, "INT1_BG5_1.png", kRack);

    Station* potatoes = kitchen.addStation(kPotatoDish, "INT1_SamosaDish.png", {.at = {76, 24}}, owns(kPotatoItem));
    addSprite(potatoes, "INT1_DishPotato.png", {80, 58}, 1);
    const Sprites chips = addPieces(potatoes, "INT1_DishPotatoChip.png",
                                    {{67, 37}, {101, 37}, {44, 51}, {43, 38}, {54, 49}, {80, 29}}, {.depth = 1});
    // Turns the third and fifth chip of the list above, so reordering that list turns other chips.
    chips[2]->setRotation(50);
    chips[4]->setRotation(40);
    hopInTurn(potatoes, chips, 0.05f);
    addSprite(&kitchen, "INT1_BG5_2.png", kRack);
}

// The stove

/// The second kadai is the first one's mirror image, and its contents lie further left.
struct StoveKadaiLayout {
    // These two are in the kitchen's coordinates and move with the shift given to addStoveKadai.
    // The places below are inside the kadai and need no shift.
    Vec2 at, skimmer;
    Vec2 ghee, flame, foam, stream, batter, bubbles, steam, halwa;
    std::array<Vec2, 3> jalebis;
};

// Indexed by the kadai's number on the stove. The contents sit about 20 further left in the
// second: its first jalebi is at 76 instead of 96, at the same height.
constexpr StoveKadaiLayout kStoveKadais[] = {
    {.at = {317, 96},
     .skimmer = {252, 137},
     .ghee = {83, 40},
     .flame = {84, 16},
     .foam = {86, 41},
     .stream = {78, 71},
     .batter = {82, 35},
     .bubbles = {81, 41},
     .steam = {86, 13},
     .halwa = {83, 42},
     .jalebis = {{{96, 52}, {65, 49}, {83, 34}}}},
    {.at = {461, 96},
     .skimmer = {374, 137},
     .ghee = {64, 41},
     .flame = {63, 17},
     .foam = {67, 41},
     .stream = {62, 71},
     .batter = {62, 35},
     .bubbles = {65, 38},
     .steam = {60, 13},
     .halwa = {64, 42},
     .jalebis = {{{76, 52}, {45, 49}, {63, 34}}}},
};

// Plays 92 pictures in the first half of the cook time, then hides. The lambda keeps film as a
// bare pointer, so the pattern must outlive the kadai, as the string literals passed below do.
void showBatter(Station* kadai, const char* film, const Placement& placement) {
    animate(kadai, {.from = Event::Started, .dish = kJalebi}, addSprite(kadai, format(film, 1), placement),
            [film](float t) {
                return sequence({playFilm(film, 1, 92, 0.5f * t), hide()});
            });
}

// For a cook time of 10 seconds, batter pours until 5, the oil cover fades from 5 to 6, the
// jalebis appear at 5 and brown until 7, and the skimmer dips at 8 and lifts them at 9. The
// half-way mark is written out in several places here, so change them together.
void showJalebis(Station* kadai, const StoveKadaiLayout& layout, Sprite* skimmer, Vec2 skimmerAt) {
    showBatter(kadai, "INT1_JalebiUp%d.png", {.at = layout.stream, .depth = 10, .scale = 1.2f, .hidden = true});
    showBatter(kadai, "INT1_JalebiDown%d.png", {.at = layout.batter, .depth = 2, .scale = 1.2f, .hidden = true});
    animate(kadai, {.from = Event::Started, .dish = kJalebi},
            addSprite(kadai, "INT1_JalebiKadaiOilCover.png", {.at = layout.foam, .depth = 4, .hidden = true}),
            [](float t) { return later(0.5f * t, fadeOut(0.1f * t)); });

    const Scoop scoop{.dish = kJalebi, .dipsAt = 0.8f, .dipsFrom = skimmerAt, .restsAt = skimmerAt, .shake = 0.04f};
    FoodLook look{.dish = kJalebi, .brownsFrom = {0.5f}, .brownsUntil = {0.7f}};
    for (Vec2 at : layout.jalebis)
        look.pieces.push_back(addFood(kadai, "INT1_JalebiEx%d.png", 1, {.at = at, .depth = 3, .flipX = true}));
    look.motion = [scoop](int piece, float t) {
        // The first jalebi drifts against the other two, so they don't move as one block.
        const float way = piece == 0 ? 1 : -1;
        const Action drift = jitter({{5 * way, -2.5f * way}, {-5 * way, 2.5f * way}}, 1, 0);
        // Hidden at first, because until half time the batter film stands in for the jalebis.
        return untilScooped(scoop, t, sequence({hide(), delay(0.5f * t), show(), drift}));
    };
    showFood(kadai, look);
    showScoop(kadai, skimmer, scoop, addPieces(skimmer, "INT1_JalebiEx2.png", {{68, 28}, {92, 22}, {76, 12}}),
              "INT1_JalebiEx3.png");
}

// Five moves of 0.1 make 0.5 of the cook time, the same as the film of 19 pictures, so the grater
// hides just as its film ends. The last move returns to {65, 70}, where showHalwa places it.
Action grate(float cookSeconds) {
    std::vector<Action> rounds;
    for (Vec2 to : {Vec2{83, 62}, {97, 60}, {70, 60}, {81, 60}, {65, 70}})
        rounds.push_back(moveTo(0.1f * cookSeconds, to));
    rounds.push_back(hide());
    return together({playFilm("FT3GajarCrush%d.png", 1, 19, 0.5f * cookSeconds), sequence(rounds)});
}

void showHalwa(Kitchen& kitchen, Station* kadai, Vec2 at) {
    constexpr Phase kWhileIn{.from = Event::Started, .dish = kHalwa};
    Sprite* halwa = addSprite(kadai, "INT1_GajarHalvoInKadai1.png",
                              {.at = at, .depth = 3, .scale = 1.25f, .hidden = true, .opacity = 0});
    // The halwa starts to fade in at 0.2 and is full at 0.5, when the grating stops. act::animate
    // plays a list of pictures, unlike the animate around it, which binds an action to a station's
    // phase.
    animate(kadai, kWhileIn, halwa, [](float t) {
        return together({forever(act::animate(frames("INT1_GajarHalvoInKadai%d.png", 1, 31), 0.1f)),
                         later(0.2f * t, fadeIn(0.3f * t))});
    });
    // The burnt picture is a child of the halwa and covers it from Burnt until Saved.
    reveal(kadai, {Event::Burnt, Event::Saved, kHalwa}, addCentred(halwa, "INT1_GajarHalvoBurn.png"));

    Sprite* grater =
        addSprite(kadai, "FT3GajarCrush1.png", {.at = {65, 70}, .depth = 5, .scale = 0.7f, .hidden = true});
    emit(kadai, {Event::Started, Event::Cooked, kHalwa},
         addParticles(grater, "CarrotParticle.plist", grater->centre(), -1));
    // The lambda holds the kitchen by reference, so the kitchen must outlive this kadai. The
    // scraping sound is given the same 0.5 share as the grating.
    animate(kadai, kWhileIn, grater, [&kitchen](float t) {
        kitchen.play({.name = "INT1P_carrot scraping.mp3", .lasting = {0.5f}}, t);
        return grate(t);
    });
}

// Adds one burner's kadai with everything in it. The shift moves what is placed in the kitchen:
// the kadai, its skimmer, its tick and its bar.
void addStoveKadai(Kitchen& kitchen, int index, Vec2 shift) {
    const StoveKadaiLayout& layout = kStoveKadais[index];
    const bool mirrored = index > 0;
    Station* kadai =
        kitchen.addStation(kStoveKadai + index, "INT1_StoveKadai.png",
                           {.at = layout.at + shift, .depth = 53, .flipX = mirrored}, hasSlot(kStove, index));
    // The station's row holds the tick and bar places for the two-burner stove, so they have to
    // follow the kadai when it is shifted.
    kadai->tickMark()->setPosition(kadai->row().tick + shift);
    kadai->bar().setPosition(kadai->row().bar + shift);
    addFilm(kadai, "INT1_Ghee%d.png", 1, 21, 0.1f, {.at = layout.ghee, .depth = 1, .scale = 1.25f});
    addCentred(kadai, "INT1_StoveKadaiTop.png", 5)->setFlipX(mirrored);
    addCentred(kadai, "INT1_StoveKadaiHandle.png", 7)->setFlipX(mirrored);
    addFlame(kadai, {.at = layout.flame, .depth = 6});
    addSimmer(kadai, layout.bubbles, layout.steam, 6, kJalebi);
    showJalebis(kadai, layout, addSkimmer(kitchen, 1), layout.skimmer + shift);
    showHalwa(kitchen, kadai, layout.halwa);
}

} // namespace

// One round of 17 pictures at 0.1 seconds takes 1.7 seconds. The griddles and the tea stove use
// this flame too.
Node* addFlame(Node* parent, const Placement& placement) {
    return addFilm(parent, "INT1_CommonStoveFlame%d.png", 1, 17, 0.1f, placement);
}

void createSamosa(Kitchen& kitchen) {
    addFryingKadai(kitchen);
    addRawPlates(kitchen);
    // One index picks the station, picture and ingredient. Index 1 gives station 11, picture 2 and
    // ingredient 53, the green chutney.
    for (int index = 0; Vec2 at : {Vec2{242, 200}, {207, 147}}) {
        kitchen.addStation(kRedChutney + index, format("INT1_SamosaChutney%d.png", index + 1),
                           {.at = at, .depth = 6, .anchor = kFoot}, owns(kRedChutneyItem + index));
        ++index;
    }
}

void createStove(Kitchen& kitchen) {
    // With a single burner the first kadai moves 70 to the right, from 317 to 387, to sit on the
    // narrower stove. The second kadai is added in either case and is simply not open without its
    // slot.
    const bool twoBurners = hasSlot(kStove, 1);
    if (twoBurners)
        addSprite(&kitchen, "INT1_CommonStove2.png", {390, 63}, 52);
    else if (hasSlot(kStove))
        addSprite(&kitchen, "INT1_CommonStove1.png", {398, 63}, 52);
    addStoveKadai(kitchen, 0, {twoBurners ? 0 : 70, 0});
    addStoveKadai(kitchen, 1, {});

    Station* batter = kitchen.addStation(kJalebiBatter, "INT1_JalebiPastePlate.png", {.at = {187, 65}, .depth = 52},
                                         owns(kJalebiItem));
    addSprite(batter, "INT1_JalebiPasteThumb.png", {69, 64});
    Station* carrots =
        kitchen.addStation(kCarrots, "INT1_JalebiPastePlate.png", {.at = {595, 65}, .depth = 52}, owns(kCarrotItem));
    addLayers(carrots, "INT1_PlateCarrot%d.png", 1, 3, {.at = {70, 42}});
}

} // namespace quillan::india
