/*
 * Runs the same checks on each restaurant from 1 to kTruckCount: stations can be seen and tapped,
 * art is there, dishes look different, and a bot can cook them, follow the walk-throughs and win.
 * The fixture holds one LevelPlay, which the tests restart at the levels they need, with the truck
 * number taken from the test parameter. A level has to be prepared before dishes are looked up,
 * because those lookups go to the running restaurant. Failed art lookups collect in the LevelPlay
 * while a test plays, and expectNoMissingArt() reports them together at the end.
 */
#include <gmock/gmock.h>
#include <map>
#include <set>

#include "catalogue/dish_variants.h"
#include "catalogue/recipes.h"
#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "hud/spotlight.h"
#include "platform/art/art_assets.h"
#include "records/running.h"
#include "support/bot/bot.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan {
namespace {

/// Anything larger is a backdrop or a counter, which shows the player no station.
constexpr Size kLargestStation{480, 330};
constexpr double kSecondsForOneDish = 60;

/// What holds for every restaurant. A new one in the roster is checked with no further code.
class EveryRestaurant : public testing::TestWithParam<int> {
protected:
    // Overwrites the truck in the options with the test parameter, so callers name only the level
    // and what is special about it.
    void start(LevelOptions options) {
        options.truck = GetParam();
        play.start(options);
    }

    /// The dishes that the last level can draw.
    std::set<int> orderableDishes() {
        prepare(play, {.truck = GetParam(), .level = kLevelCount});
        std::set<int> dishes;
        // Variants are drawn by chance, so a base dish gets 100 draws: one that comes up once in
        // twenty is missed with a chance of 0.95^100, about 0.6%. A dish that is itself a variant
        // gets no draw, and enters the set only when its base yields it.
        for (int dish : availableDishes(runningRestaurant()->finalDishIds()))
            for (int draw = 0; draw < 100 && baseDishOf(dish) == dish; ++draw)
                dishes.insert(drawDishVariant(dish));
        return dishes;
    }

    /// Puts a slot into the state in which a player would tap it, and leaves its fellows empty.
    void makeWorthTapping(Station& station) {
        const Role role = station.duty().role;
        // Such a station refuses taps while it works, so it is given the time to finish first.
        if (role == Role::Source || station.row().answers == Answers::UnlessBusy)
            play.secondsUntil([&] { return !station.getIsBusy(); });
        // A source with a dish of its own needs no filling. One whose duty names dish 0 is treated
        // like a slot and gets food.
        if (role == Role::Slot || role == Role::Hearth || (role == Role::Source && station.duty().dish == 0)) {
            // Stations of one appliance can share a touch area that hands the tap to the first
            // ready one, so a ready fellow could take it. The loop also empties the station
            // itself, so fill() has to come after it.
            for (Station* fellow : play.truck().kitchen().stations())
                if (fellow->appliance() == station.appliance() && fellow->getIsItemReady())
                    fellow->empty();
            station.fill(foodOf(station), station.row().answers == Answers::WhenBurnt);
        }
        // A topping is not filled here but becomes ready by itself, so the test waits for it.
        if (role == Role::Topping)
            play.secondsUntilReady(station.getIdentity());
        play.wait(0.5);
    }

    // Finds what belongs in a slot: the dish of its duty, else the recipe it holds, else what the
    // first station that feeds it would give by the same rule, and kFirstDish when nothing feeds
    // it. The recursion walks the feeds backwards, so stations without a dish must not feed each
    // other in a ring.
    int foodOf(const Station& slot) const {
        if (const int own = slot.duty().dish ? slot.duty().dish : slot.getReceipe(); own > 0)
            return own;
        for (const Station* feeder : play.truck().kitchen().stations())
            if (std::ranges::count(feeder->duty().feeds, &slot) > 0)
                return foodOf(*feeder);
        return kFirstDish;
    }

    // A picture of the station or of one of its children counts without a look at its box. Other
    // kitchen pictures count only if they are not part of the chef, their box holds the point and
    // they are no larger than kLargestStation. Text, blank pictures and nodes with no opacity
    // never count.
    bool showsSomethingAt(Vec2 point, const Station& station) {
        return std::ranges::any_of(shownItems(), [&](const ShownItem& item) {
            const Picture* picture = item.isText ? nullptr : play.art().picture(item.name);
            const bool isOwn = item.node == &station || item.node->ancestor<Station>() == &station;
            const bool isScenery = item.node->ancestor<Kitchen>() && !item.node->ancestor<ChefClass>() &&
                                   item.box.contains(point) && item.box.size.width <= kLargestStation.width &&
                                   item.box.size.height <= kLargestStation.height;
            return picture && !picture->blank && item.node->opacity() > 0 && (isOwn || isScenery);
        });
    }

    void checkStation(Station& station) {
        SCOPED_TRACE(format("station %d (\"%s\") at level %d", station.getIdentity(),
                            std::string(station.pictureName()).c_str(), WhichLevel));
        EXPECT_TRUE(station.appliance())
            << "It takes taps but belongs to no appliance: install one, or set OnTap::None.";
        std::optional<Vec2> point = tapPointOf(play.truck(), station);
        // The station is first tried as the level shows it. Only if that fails is it filled, since
        // an empty slot may be hidden or refuse taps, and the tap point is then looked up again.
        if (!point || !showsSomethingAt(*point, station)) {
            makeWorthTapping(station);
            point = tapPointOf(play.truck(), station);
        }
        const Rect box = station.worldBox();
        // The cover serves only to word the failure: it is the station that would take a tap at
        // the centre of this one's box.
        const Station* cover = play.truck().kitchen().stationAt(box.centre());
        // A failed ASSERT returns from this function, which keeps the uses of *point below valid.
        // The caller's loop goes on to the next station.
        ASSERT_TRUE(point) << format("No tap reaches it. Its box is %.0f by %.0f around (%.0f, %.0f), and it is %s. ",
                                     box.size.width, box.size.height, box.centre().x, box.centre().y,
                                     station.isVisible() ? "visible" : "hidden")
                           << (cover ? format("Station %d takes the tap there: make that picture smaller.",
                                              cover->getIdentity())
                                     : "Give it, or its touch area, a size in the art table.");
        EXPECT_TRUE(showsSomethingAt(*point, station))
            << format("Nothing is drawn at (%.0f, %.0f), where it takes taps.", point->x, point->y);
        checkSpotlight(station);
    }

    /// The spotlight of a step shows a point that reaches the step's station.
    void checkSpotlight(const Station& station) {
        // The steps of a walk-through are station identities, so the two can be compared directly.
        const int step = station.getIdentity();
        const auto usesStep = [step](const WalkThrough& dish) { return std::ranges::count(dish.steps, step) > 0; };
        if (std::ranges::none_of(play.truck().description().walkThroughs, usesStep))
            return;
        ASSERT_TRUE(play.truck().guide().hintRow(step) || hasHintRowForSomeDish(step))
            << "A walk-through has its step, but there is no HintRow for it.";
        // The row exists but belongs to a dish that is not being taught now, so there is no
        // position to check.
        if (!play.truck().guide().hintRow(step))
            return;
        Spotlight light;
        const Vec2 spot = play.truck().getHintPosition(step);
        const float scale = play.truck().getHintLook(step).spotScale;
        light.moveTo(spot, {scale, scale});
        // Given the light, the search accepts only points inside it, so a station that can be
        // tapped elsewhere still fails here.
        EXPECT_TRUE(tapPointOf(play.truck(), station, &light))
            << format("Its spotlight at (%.0f, %.0f) shows no point that reaches it.", spot.x, spot.y);
    }

    bool hasHintRowForSomeDish(int step) const {
        return std::ranges::count(play.truck().description().hints, step, &HintRow::step) > 0;
    }

    void expectNoMissingArt() {
        EXPECT_THAT(play.missingArt(), testing::IsEmpty()) << "These have no row in assets/art:\n"
                                                           << oneALine(play.missingArt());
        EXPECT_THAT(play.art().problems(), testing::IsEmpty()) << oneALine(play.art().problems());
    }

    static std::string oneALine(const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += "  " + name + '\n';
        return text;
    }

    LevelPlay play;
};

std::string describeDish(int dish) {
    return format("dish %d (%s)", dish, findRunningDish(dish)->name);
}

int firstLevelOf(int dish) {
    // A variant can be ordered only when its base is open too, so the later of the two counts: 3
    // and 7 give 7. The 1 lifts dishes that open at 0 to the first real level.
    return std::max({findRunningDish(dish)->opensAt, findRunningDish(baseDishOf(dish))->opensAt, 1});
}

constexpr int kThumbnailSide = 32;
using Thumbnail = std::vector<std::array<int, 3>>;

/// The picture fitted into a square, over grey.
Thumbnail thumbnailOf(ArtAssets& art, const std::string& name) {
    // A missing or empty picture leaves the square plain grey, and so does the empty name that
    // stands for "nothing at all".
    Thumbnail pixels(kThumbnailSide * kThumbnailSide, {128, 128, 128});
    const Picture* picture = art.picture(name);
    if (!picture || picture->size.isEmpty())
        return pixels;
    // Scaling by the longer side keeps the proportions: a picture of 128 by 64 is drawn at 32 /
    // 128 = 0.25, fills the upper 16 rows and leaves the lower 16 grey.
    const Bitmap bitmap = art.render(*picture, kThumbnailSide / std::max(picture->size.width, picture->size.height));
    // Both loops stop at the edge of the square, so a bitmap that came out 33 pixels wide would
    // not write past its row.
    for (int y = 0; y < std::min(bitmap.height, kThumbnailSide) && !bitmap.isEmpty(); ++y) {
        for (int x = 0; x < std::min(bitmap.width, kThumbnailSide); ++x) {
            const std::uint8_t* rgba = &bitmap.rgba[4 * (y * bitmap.width + x)];
            // Blends over the grey by alpha. A channel of 255 ends at 128 + 127 = 255 when opaque,
            // and at alpha 128 at 128 + 127 * 128 / 255 = 191.
            for (int channel = 0; channel < 3; ++channel)
                pixels[y * kThumbnailSide + x][channel] += (rgba[channel] - 128) * rgba[3] / 255;
        }
    }
    return pixels;
}

/// The percentage of the pixels that a player would see as another colour.
double differenceOf(const Thumbnail& one, const Thumbnail& other) {
    int different = 0;
    for (std::size_t pixel = 0; pixel < one.size(); ++pixel) {
        int distance = 0;
        for (int channel = 0; channel < 3; ++channel)
            distance += std::abs(one[pixel][channel] - other[pixel][channel]);
        // The limit is on the sum of the three channels: a shift of 20 in each gives 60 and still
        // counts as the same colour, while 21 in each gives 63 and counts as different.
        different += distance > 60;
    }
    return 100.0 * different / one.size();
}

TEST_P(EveryRestaurant, OpenStationsAreSeenAndReached) {
    // A station is checked in the level that opens it, where the kitchen is barest, and in the fullest kitchen.
    std::set<int> levels{1};
    // Items that open at 0 or beyond the last level are moved into the range that can be started.
    // The set drops duplicates and keeps the levels in ascending order, so a station is first met
    // in the earliest level tried that has it.
    for (const auto items : {findRestaurant(GetParam())->ingredients, findRestaurant(GetParam())->appliances})
        for (const KitchenItem& item : items)
            levels.insert(std::clamp(item.opensAt, 1, kLevelCount));
    std::set<int> checked;
    const auto checkNewStations = [&] {
        // The insertion comes last in the condition on purpose: a station that is still closed
        // must not be marked as checked, or it would be skipped at the level that opens it.
        for (Station* station : play.truck().kitchen().stations())
            if (station->isOpen() && station->row().tap != OnTap::None && checked.insert(station->getIdentity()).second)
                checkStation(*station);
    };
    // Nobody comes to stand in the way, or to end the level.
    const auto startEmpty = [&](int level, bool upgraded) {
        start({.level = level, .upgraded = upgraded, .orders = {{}}});
    };
    for (int level : levels) {
        startEmpty(level, false);
        checkNewStations();
    }
    // Without this the stations seen in the bare kitchens would be left out of the fullest one.
    checked.clear();
    startEmpty(kLevelCount, true);
    checkNewStations();
}

TEST_P(EveryRestaurant, NoArtIsMissing) {
    // Entering a level makes its kitchen ask for its pictures, and a failed request is what the
    // final check finds. The barest and the fullest kitchen are both entered for that.
    start({.level = 1});
    start({.level = kLevelCount, .upgraded = true});
    for (int dish : runningRestaurant()->dishIds())
        for (bool burnt : {false, true})
            if (const std::string name = getItemImageName(dish, burnt); !name.empty())
                play.art().picture(name);
    Bot bot(play);
    // The condition is never true, so the bot plays for the full 40 seconds. Its result says
    // nothing here and is dropped.
    std::ignore = bot.playUntil([] { return false; }, 40);
    // Whatever is cooking then is left to burn.
    play.wait(20);

    std::set<std::string> sounds(play.sounds().played().begin(), play.sounds().played().end());
    sounds.insert(play.truck().description().sounds.begin(), play.truck().description().sounds.end());
    // Names listed as samples are taken out. The rest are requested one by one, so that a sound
    // without a row is recorded as missing even if the bot never caused it to play.
    for (const SampleName& row : play.art().sampleNames(0))
        sounds.erase(row.name);
    for (const std::string& sound : sounds)
        play.art().sound(sound);
    expectNoMissingArt();
}

TEST_P(EveryRestaurant, DishesLookUnlikeEachOther) {
    // A thumbnail has 32 * 32 = 1024 pixels, so two dishes must differ in at least 31 of them.
    constexpr double kLeastDifference = 3;
    std::map<std::string, Thumbnail> looks{{"nothing at all", thumbnailOf(play.art(), "")}};
    std::map<std::string, Thumbnail> burntLooks;
    for (int dish : orderableDishes()) {
        const std::string good = getItemImageName(dish, false);
        const Thumbnail look = thumbnailOf(play.art(), good);
        // Only dishes looked at earlier are in the map, so each pair is compared once. The first
        // entry is plain grey and catches a dish whose picture shows next to nothing.
        for (const auto& [other, otherLook] : looks)
            EXPECT_GE(differenceOf(look, otherLook), kLeastDifference)
                << describeDish(dish) << ", " << good << ", looks like " << other
                << ": give it a larger badge or another colour.";
        looks.emplace(good, look);
        // A dish without a burnt picture, or with the same one for both states, has nothing to
        // compare.
        if (const std::string burnt = getItemImageName(dish, true); !burnt.empty() && burnt != good)
            burntLooks.emplace(burnt, thumbnailOf(play.art(), burnt));
    }
    // This waits until all good looks are known, since a burnt dish may resemble one that comes
    // later. Burnt dishes are not compared with each other.
    for (const auto& [burnt, burntLook] : burntLooks)
        for (const auto& [good, look] : looks)
            EXPECT_GE(differenceOf(burntLook, look), kLeastDifference)
                << "The burnt " << burnt << " looks like " << good << '.';
}

TEST_P(EveryRestaurant, EachDishIsCookedAndServed) {
    for (int dish : orderableDishes()) {
        // The dish is the only one ordered, so a single dish served proves that this one was
        // cooked. Its first level has the fewest stations open to help.
        start({.level = firstLevelOf(dish), .orders = {{dish}}});
        Bot bot(play);
        EXPECT_TRUE(bot.playUntil([&] { return play.panel().getTotalDishServed() > 0; }, kSecondsForOneDish))
            << describeDish(dish) << " is not served at level " << WhichLevel << ": " << bot.situation()
            << "\nThe bot plans from each station's duty(): do the roles, dishes, feeds and pairs lead to this dish,"
               " and are those stations open by then?";
    }
    expectNoMissingArt();
}

TEST_P(EveryRestaurant, EachWalkThroughRunsToItsEnd) {
    for (int dish : orderableDishes()) {
        if (!canTeachDish(dish))
            continue;
        start({.level = firstLevelOf(dish), .teaches = dish});
        // Whether a dish has steps is known only once its level is started, because the guide
        // belongs to the truck in play.
        if (play.truck().guide().getHintActivitySteps(dish).empty())
            continue;
        Bot bot(play);
        const bool ended = bot.playUntil([&] { return !isHintAvailable || bot.abandonedStep(); }, kSecondsForOneDish);
        // The account is taken before the wait below, which would change the state it describes.
        const std::string situation = bot.situation();
        // The hint can end before the customer has been served, so three more seconds are allowed
        // for that.
        EXPECT_TRUE(ended && play.waitUntil([&] { return play.panel().getTotalDishServed() > 0; }, 3))
            << "The walk-through of " << describeDish(dish) << " at level " << WhichLevel << " ends at step "
            << bot.abandonedStep().value_or(play.hintStep()) << " with nothing served: " << situation
            << "\nIs that step's station open, ready and reached inside the spotlight, and does its effect, or the"
               " cooked food, move the hint on (hintDelay, barAdvancesHint)?";
    }
}

TEST_P(EveryRestaurant, TheBotWinsThreeLevelsAndEndsTheLast) {
    for (int level : {1, 10, 26, kLevelCount}) {
        prepare(play, {.truck = GetParam(), .level = level, .upgraded = true});
        enter(play);
        const Outcome outcome = Bot(play).play();
        // The last level may be lost, but it has to come to an end for play() to return an
        // outcome.
        EXPECT_TRUE(outcome.won || level == kLevelCount) << "Level " << level << ' ' << outcome.account;
    }
    expectNoMissingArt();
}

// The end of Range is not part of it, hence the + 1. The two digits keep the names in order:
// Truck02 sorts before Truck10.
INSTANTIATE_TEST_SUITE_P(, EveryRestaurant, testing::Range(1, kTruckCount + 1),
                         [](const auto& truck) { return format("Truck%02d", truck.param); });

} // namespace
} // namespace quillan
