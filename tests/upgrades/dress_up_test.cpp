/*
 * Taps through the dress-up screen and checks the caps spent, the stored selections, the summed
 * benefits and which slots of the figures are visible. The fixture loads the outfit settings
 * before each test; open then shows the screen, and press taps and waits for the answer. Some
 * tests go on into a level to see that the chef and the level's time follow the wardrobe. Outfits
 * count from 0 but slots from 1, so thumbnail 3 of the dresses is Pant4.
 */
#include "upgrades/dress_up.h"
#include <algorithm>

#include <gmock/gmock.h>

#include "catalogue/reached_level.h"
#include "core/navigation.h"
#include "core/popup.h"
#include "engine/random.h"
#include "engine/store.h"
#include "play/level_generator.h"
#include "play/level_state.h"
#include "records/wallet.h"
#include "support/bot/bot.h"
#include "support/level_play.h"
#include "upgrades/dress_up_model.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBuy = "NewDU_PrizeBTN.png";
constexpr const char* kVideo = "NewSPVideoBTN.png";

class Wardrobe : public testing::Test {
protected:
    Wardrobe() { setDressUpConfig(); }

    void open() { game.show(DressUp::createScene()); }
    void press(std::string_view pictureOrText) {
        game.tap(pictureOrText);
        game.wait(1.1);
    }
    // A name that the skeleton has no slot for counts as not worn.
    static bool wears(const Skeleton& figure, std::string_view slot) {
        for (int index = 0; index < std::ssize(figure.data().slots); ++index)
            if (figure.data().slots[index].name == slot)
                return figure.isSlotVisible(index);
        return false;
    }
    bool modelWears(std::string_view slot) const { return wears(*game.find<DressUpModel>(), slot); }
    // Looks at skeletons beneath a ChefClass node only, so other figures in the scene do not
    // count.
    bool chefWears(std::string_view slot) const {
        return std::ranges::any_of(sceneNodes(), [slot](const Node* node) {
            const auto* figure = dynamic_cast<const Skeleton*>(node);
            return figure && figure->ancestor<ChefClass>() && wears(*figure, slot);
        });
    }
    static std::vector<int> totals() {
        std::vector<int> values;
        for (const DressUpBenefitCode code : kDressUpBenefits)
            values.push_back(getDressUpBenefit(code));
        return values;
    }
    static int levelSeconds() {
        // The same seed before each setup gives the same level, so two results differ only by what
        // the wardrobe adds.
        seedRandom(1);
        reachLevel(1, 5);
        clearData();
        setupLevel();
        return LevelTotalSeconds;
    }

    LevelPlay game;
};

TEST_F(Wardrobe, OpensOnTheFreeDressWithNothingToBuy) {
    INCChefCap(500);
    open();
    EXPECT_TRUE(game.shows("Owned"));
    EXPECT_FALSE(game.shows(kVideo));
    // The free dress is owned, so the button must take none of the 500 caps.
    press(kBuy);
    EXPECT_EQ(getChefCap(), 500);
    EXPECT_TRUE(modelWears("Earing1_L"));
    EXPECT_EQ(getSelectedDressUp(kEarringsPart), kNoOutfit);
    EXPECT_THAT(totals(), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(game.missingArt(), IsEmpty());
}

TEST_F(Wardrobe, TheBuyButtonCarriesItsCapBesideThePrice) {
    open();
    game.tap("NewDUItemThumb_0.png", 1);
    game.wait(1.1);
    const Rect buy = game.shown(kBuy).at(0).box;
    const std::vector<ShownItem> caps = game.shown("DU_PrizeCap.png");
    // Several caps are on screen; the one wanted has its centre within the buy button.
    const auto onBuy =
        std::ranges::find_if(caps, [&buy](const ShownItem& cap) { return buy.contains(cap.box.centre()); });
    ASSERT_NE(onBuy, caps.end());
    // Measured from the button's origin, so the check holds wherever the button stands.
    EXPECT_EQ(onBuy->box.centre() - buy.origin, (Vec2{45, 32}));
}

TEST_F(Wardrobe, BoughtOutfitsAreWornAndTheirBenefitsAddUp) {
    INCChefCap(130);
    open();
    press("NewDU_DressThumb_1.png");
    press(kBuy);
    // A second tap on a dress just bought must not charge again: the 130 caps have to last for the
    // apron too, and end at 0.
    press(kBuy);
    press("NewDUMainThumb_2_0.png");
    press("NewDU_ApronThumb_1.png");
    press(kBuy);
    EXPECT_EQ(getChefCap(), 0);
    EXPECT_THAT(totals(), ElementsAre(10, 0, 8, 2));
    EXPECT_TRUE(game.shows("Purchased") && game.shows("10") && game.shows("8"));
    EXPECT_TRUE(modelWears("Pant2") && modelWears("Apron2"));

    press("NewDU_ApronThumb_0.png");
    // Going back to the free apron takes off 4 and 2, the bought apron's share. The remaining 10
    // and 4 come from the dress.
    EXPECT_THAT(totals(), ElementsAre(10, 0, 4, 0));
}

TEST_F(Wardrobe, AnOutfitThatIsTooDearIsOnlyTriedOn) {
    // Closing the screen leads to the world map, for which a plain layer is enough here.
    navigation.worldMap.leadTo(sceneOf<Layer>);
    // One cap short of the dress, which costs 150.
    INCChefCap(149);
    open();
    press("NewDU_DressThumb_3.png");
    EXPECT_TRUE(modelWears("Pant4"));
    EXPECT_FALSE(modelWears("Pant1"));
    press(kBuy);
    EXPECT_TRUE(game.hasPopup("InsufficentScreen"));
    press("NewUIPopupClose1.png");
    press("DressupClose1.png");
    EXPECT_EQ(game.find<DressUp>(), nullptr);
    EXPECT_EQ(getChefCap(), 149);
    // Trying on changes the model only; the stored selection is still the free dress.
    EXPECT_EQ(getSelectedDressUp(kClothesPart), 0);
}

TEST_F(Wardrobe, AVideoLendsAnOutfitWhichCountsInPlayAndCanStillBeBought) {
    // Taken before anything is lent, as the figure to compare with.
    const int plainSeconds = levelSeconds();
    INCChefCap(150);
    open();
    press("NewDU_DressThumb_3.png");
    press(kVideo);
    // Sets the flag that the screen waits for before it lends the outfit.
    store().setBool("DressupVideo", true);
    ASSERT_TRUE(game.waitUntilShown("One Time Use"));
    EXPECT_EQ(getSelectedDressUp(kClothesPart), 3);
    EXPECT_THAT(totals(), ElementsAre(20, 8, 0, 0));
    // The second total, 8, is the benefit that lengthens a level, so the same level gains 8
    // seconds.
    EXPECT_EQ(levelSeconds(), plainSeconds + 8);

    press(kBuy);
    EXPECT_EQ(getChefCap(), 0);
    // Buying uses up the loan, and the totals stay at 20 and 8 instead of counting the dress
    // twice.
    EXPECT_EQ(getDressUpOneTime(kClothesPart, 3), 0);
    EXPECT_THAT(totals(), ElementsAre(20, 8, 0, 0));
}

TEST_F(Wardrobe, TheChefCooksInWhatWasBoughtAndForOneLevelInWhatWasLent) {
    passSplash(game);
    INCChefCap(100);
    open();
    press("NewDU_DressThumb_2.png");
    press(kBuy);
    press("NewDUMainThumb_1_0.png");
    press("NewDU_HairThumb_4.png");
    press(kVideo);
    ASSERT_TRUE(game.waitUntilShown("One Time Use"));
    press("NewDUMainThumb_2_0.png");
    // This apron is neither bought nor lent, so the chef must appear in the free one, Apron1.
    press("NewDU_ApronThumb_3.png");
    press("DressupClose1.png");

    game.start({.truck = 2, .level = 3});
    EXPECT_TRUE(chefWears("Pant3") && chefWears("Hair5") && chefWears("Apron1"));
    EXPECT_FALSE(chefWears("Pant1") || chefWears("Hair1") || chefWears("Apron4"));
    // Playing the level to its end uses up the lent hair; in the next level the chef is back to
    // Hair1, while the bought dress stays.
    Bot(game).play();
    game.wait(3);

    game.start({.truck = 2, .level = 4});
    EXPECT_TRUE(chefWears("Pant3") && chefWears("Hair1"));
    EXPECT_FALSE(chefWears("Hair5"));
    EXPECT_THAT(totals(), ElementsAre(0, 6, 6, 0));
}

TEST_F(Wardrobe, TakesNoTapsThroughTheShopAndLeadsBackToTheWorldMap) {
    game.launch();
    ASSERT_TRUE(game.waitForScreen("MainScreenNew"));
    open();
    press("NewDU_DressThumb_1.png");
    press(kBuy);
    press("Store");
    ASSERT_TRUE(game.waitForPopup("ShopScreen"));
    game.wait(1);
    // With the shop open, neither the close button nor another dress may react. Had the second tap
    // passed through, the model would wear Pant3.
    press("DressupClose1.png");
    press("NewDU_DressThumb_2.png");
    ASSERT_EQ(game.screen(), "DressUp");
    EXPECT_TRUE(modelWears("Pant2"));

    press("NewUIPopupClose4.png");
    ASSERT_TRUE(game.waitForPopup("FreeGift"));
    // Closing the shop brings up the gift, which is closed before the way out is tried.
    game.find<Popup>()->close();
    game.wait(1);
    press("DressupClose1.png");
    EXPECT_EQ(game.screen(), "NewCountrySceen");
}

TEST_F(Wardrobe, AStoredSelectionBeyondItsListCountsAsTheDefault) {
    // 10 lies past the end of the list, -7 before its start, and 3 is beyond the earrings. Each
    // must fall back to its part's default without reaching outside the list.
    setSelectedDressUp(kClothesPart, 10);
    setSelectedDressUp(kHairPart, -7);
    setSelectedDressUp(kEarringsPart, 3);
    open();
    EXPECT_TRUE(modelWears("Pant1") && modelWears("Hair1"));
    EXPECT_FALSE(modelWears("Pant10"));
    EXPECT_EQ(getSelectedDressUp(kEarringsPart), kNoOutfit);
}

TEST_F(Wardrobe, QuestionMarksExplainTheBenefitsAndTheTotalsSlideAway) {
    open();
    // The question marks share one picture, so the index tells which benefit is asked about.
    game.tap("NewDUQuestionMark.png", 3);
    EXPECT_TRUE(game.waitUntilShown("Increase Chef Speed", 1));
    game.tap("NewDUQuestionMark.png", 5);
    EXPECT_TRUE(game.waitUntilShown("Increase Level Time", 1));

    // One side button hides the box of totals and the other brings it back.
    press("NewDUSideBTN2_1.png");
    EXPECT_FALSE(game.shows("NewDUSPBSBox.png"));
    press("NewDUSideBTN1_1.png");
    EXPECT_TRUE(game.shows("NewDUSPBSBox.png"));
}

} // namespace
} // namespace quillan
