/*
 * Exercises cloud saving against a scripted shell that holds the documents. A sign-in reads the
 * global document and that of the first restaurant, merges the answers into the local store and
 * writes the global result back. Until a document has been read, saving it must do nothing, or
 * local values would replace the player's cloud progress. The tests also cover spends made
 * offline, answers that are late, malformed or carry foreign keys, and the first launch.
 */
#include "core/data_save.h"

#include <gmock/gmock.h>

#include "catalogue/configuration.h"
#include "core/demo_class.h"
#include "core/shell_callbacks.h"
#include "engine/director.h"
#include "engine/store.h"
#include "records/difficulty.h"
#include "records/items.h"
#include "records/language.h"
#include "records/outfits.h"
#include "records/running.h"
#include "records/wallet.h"
#include "support/game.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

class CloudSave : public testing::Test {
protected:
    /// Enough frames for a request, its answer and what that sets off.
    static void settle() {
        for (int frame = 0; frame < 3; ++frame)
            director().step();
    }

    // If the shell holds its answers, only the sign-in itself is answered here. The reads it sets
    // off stay open, so that a test can decide when and how they end.
    void signIn() {
        demoClass::signIn();
        if (shell.holdsAnswers)
            shell.answer();
        settle();
    }

    static void signOut() {
        callback::SignOutSuccessfully();
        settle();
    }

    // Looking the document up creates it when it is absent, so a test that needs it to be missing
    // must not call this before signing in.
    CloudDocument& global() { return shell.cloud.documents["GlobalData"]; }
    static int pendingCoins() { return store().getInt("SOTranCoin"); }

    ScriptedShell shell;
};

TEST_F(CloudSave, DocumentsListTheirOwnKeysInOrder) {
    const DataSave::Keys global = DataSave::GlobalDataEntry();
    ASSERT_EQ(global.size(), 180u);
    // The landmarks sit at the edges of key groups, so a group that grows or shrinks shifts one of
    // them. Entries 11 to 64 are 54 keys, 27 for countries and 27 for trucks. Entries 65 to 174
    // are 110 keys, two sets of 5 x 11, which leaves 175 to 179 for the five selections.
    const std::pair<int, const char*> landmarks[] = {
        {3, "GameChefCap"},          {5, "DifficultyMode"},   {10, "Power_Counter_5004"}, {11, "setCountryStatus_1"},
        {64, "setTruckStatus_2727"}, {65, "DS_Purchase_0_0"}, {174, "DS_OneTime_4_10"},   {179, "DS_Selected_4"},
    };
    for (const auto& [index, key] : landmarks)
        EXPECT_EQ(global[index], key);

    EXPECT_EQ(DataSave::Truck_DataEntry(1, 1).size(), 197u);
    EXPECT_EQ(DataSave::Truck_DataEntry(40, 40).size(), 197u);
    // Another restaurant is running, which shows that the keys follow the arguments. They are
    // compared exactly, odd spacing and spelling included, because stored values are found under
    // these very names.
    setRunningRestaurant(2);
    EXPECT_THAT(DataSave::Truck_DataEntry(9, 9),
                testing::IsSupersetOf({"setReachLevel_99", "ItemLevel_9_9_519", "ItemLevel_9_9_11011",
                                       "Country_9_Truck_9_Level_50", "24Achievement_Progress_9_9",
                                       "Country_9_FoodTruck9Achievement_ 24Claimed", "LevelEaredCoin_9_50"}));
}

TEST_F(CloudSave, OfflineSpendsComeOffTheCloudThenTheLargerValueWins) {
    const struct {
        int pending, cloud, local, merged;
    } cases[] = {{30, 100, 90, 90}, {30, 100, 10, 70}, {30, 20, 10, 20}, {30, 30, 5, 5}, {0, 100, 10, 100}};
    for (const Currency currency : kCurrencies) {
        for (const auto& [pending, cloud, local, merged] : cases) {
            store().setInt(pendingSpendKey(currency), pending);
            store().setInt(balanceKey(currency), local);
            global() = {{balanceKey(currency), cloud}};
            signIn();
            EXPECT_EQ(balance(currency), merged);
            EXPECT_EQ(global()[balanceKey(currency)], merged);
            EXPECT_EQ(store().getInt(pendingSpendKey(currency)), 0);
            // Signing out makes the next round's sign-in read the document again.
            signOut();
        }
    }
}

TEST_F(CloudSave, AMergeReloadsTheSettingsAndTellsTheMenus) {
    store().setInt("LanguageID", 1);
    global() = {{"LanguageID", 3}, {"DifficultyMode", 0}};
    signIn();
    EXPECT_EQ(LanguageID, 3);
    EXPECT_EQ(DifficultyMode, kEasyMode);
    EXPECT_TRUE(isDataRecover && TruckCheckAfterData && getGlobalDataOnce);
    EXPECT_TRUE(isDataRecoverFailNoDoc && isDataRecoverFailNoDoc1);
    EXPECT_FALSE(isDataRecoverFor1 || isDataRecoverFail);

    callback::LoadData();
    settle();
    // The sign-in already accounts for two reads, the global document and the first restaurant's,
    // so LoadData has not started a third.
    EXPECT_EQ(shell.count("readDataFromDocument"), 2);
}

TEST_F(CloudSave, AMergedOutfitBringsItsBenefits) {
    setDressUpConfig();
    global() = {{"DS_Purchase_3_1", 1}, {"DS_Selected_3", 1}};
    signIn();
    // The benefit is there without another call to setDressUpConfig, so the merge has to apply the
    // outfit as well as store its keys.
    EXPECT_EQ(getDressUpBenefit(DressUpBenefitCode::ChefSpeed), 2);
}

TEST_F(CloudSave, MergedUpgradesSurviveTheFirstConfiguration) {
    shell.cloud.documents["TruckDoc_1_1"] = {{"ItemLevel_1_1_1003", 3}, {"ItemLevel_1_1_11001", 2}};
    setRunningRestaurant(4);
    WhichLevel = 40;
    signIn();
    EXPECT_TRUE(isDataRecoverFor1);
    EXPECT_EQ(WhichLevel, 40);

    WhichLevel = 1;
    // The first configuration fills in starting levels. It may do so only for items without a
    // stored level: 1003 and 11001 keep their merged levels, while 1001 becomes locked.
    configureTruck(1);
    EXPECT_EQ(getItemLevel(1, 1, 1003), 3);
    EXPECT_EQ(getItemLevel(1, 1, 11001), 2);
    EXPECT_EQ(getItemLevel(1, 1, 1001), kLockedItem);
}

TEST_F(CloudSave, ARestaurantIsSavedOnlyOnceLoadedAndWithItsLocksInPlace) {
    signIn();
    DataSave::SaveTruckData(1, 1);
    // Asking with contains keeps the check from creating the very document that should be absent.
    EXPECT_FALSE(shell.cloud.documents.contains("TruckDoc_1_1"));

    setTruckDataLoaded(1, 1, true);
    DataSave::SaveTruckData(1, 1);
    // The test never set this item, so the save must put the starting locks in place before it
    // collects the values.
    EXPECT_EQ(shell.cloud.documents["TruckDoc_1_1"]["ItemLevel_1_1_1001"], kLockedItem);

    signOut();
    EXPECT_FALSE(isTruckDataLoaded(1, 1));
}

TEST_F(CloudSave, TheGlobalDocumentIsNotWrittenBeforeItIsRead) {
    global() = {{"GameCoin", 900}};
    shell.holdsAnswers = true;
    signIn();
    DataSave::SaveGlobalData();

    // This answers the restaurant's read and leaves the global one open for fail to end. Neither
    // an open nor a failed global read may permit a write.
    shell.answer(1);
    shell.fail();
    settle();
    EXPECT_TRUE(isDataRecoverFail);
    DataSave::SaveGlobalData();
    EXPECT_EQ(shell.count("addDataToDocument"), 0);
}

TEST_F(CloudSave, AMissingGlobalDocumentIsCreatedFromThisDevice) {
    INCCoin(80);
    DECCoin(30);
    signIn();
    // 80 earned less 30 spent. The new document already contains the spend, so nothing may stay
    // pending, or the 30 would come off again at the next merge.
    EXPECT_EQ(global()["GameCoin"], 50);
    EXPECT_EQ(pendingCoins(), 0);
}

TEST_F(CloudSave, EverySignInReadsBeforeItWrites) {
    global()["GameDiamond"] = 20;
    signIn();
    ASSERT_TRUE(getGlobalDataOnce);
    signOut();
    // The cloud value changes while signed out. If the first sign-in still counted as the read,
    // the save below would replace 70 with the local 20.
    global()["GameDiamond"] = 70;
    shell.holdsAnswers = true;
    signIn();
    DataSave::SaveGlobalData();
    EXPECT_EQ(global()["GameDiamond"], 70);

    // An answer that arrives after its sign-in has ended does not count for the next one.
    signOut();
    shell.answerAll();
    settle();
    global()["GameDiamond"] = 95;
    shell.holdsAnswers = false;
    signIn();
    EXPECT_EQ(getDiamond(), 95);
}

TEST_F(CloudSave, OfflineSpendsStayPendingUntilTheCloudHasThem) {
    INCCoin(100);
    DECCoin(30);
    DataSave::SaveGlobalData();
    // A restaurant's answer is merged even so, but it says nothing about the wallet and must leave
    // the pending coins alone.
    DataSave::getDataResult("TruckDoc_5_5", {"setReachLevel_55"}, {7});
    EXPECT_EQ(store().getInt("setReachLevel_55"), 7);
    EXPECT_EQ(pendingCoins(), 30);

    // Without this method the shell cannot take the write, so the cloud never learns of the spend.
    shell.missingMethods = {"addDataToDocument"};
    signIn();
    EXPECT_EQ(pendingCoins(), 30);
}

TEST_F(CloudSave, AnAnswerSetsOnlyKeysOfItsOwnDocument) {
    store().setBool("isFirstStart", true);
    const struct {
        const char* document;
        const char* own;
        const char* stranger;
    } answers[] = {
        {"GlobalData", "GameDiamond", "setReachLevel_11"},
        {"GlobalData", "GameDiamond", "isFirstStart"},
        {"TruckDoc_1_1", "setReachLevel_11", "GameCoin"},
        {"TruckDoc_1_1", "setReachLevel_11", "setReachLevel_22"},
        {"TruckDoc_1_1", "setReachLevel_11", "isFirstStart"},
        {"TruckDoc_3_3", "ItemLevel_3_3_1001", "ItemLevel_1_1_1001"},
        {"TruckDoc_1_2", nullptr, "setReachLevel_12"},
    };
    int cloudValue = 40;
    for (const auto& [document, own, stranger] : answers) {
        const auto before = [&]() -> std::optional<StoredValue> {
            const StoredValue* value = store().find(stranger);
            return value ? std::optional(*value) : std::nullopt;
        }();
        DataSave::Keys keys{stranger};
        // The foreign value is far above the others, so it would win a merge by size. Only a check
        // of the key against the document can keep it out.
        DataSave::Values values{1000};
        if (own) {
            keys.push_back(own);
            // The value rises every round because a merge keeps the larger one; a repeated number
            // could not show that this answer was applied.
            values.push_back(++cloudValue);
        }
        callback::readDataCallback(document, keys, values);
        settle();
        if (own) {
            EXPECT_EQ(store().getInt(own), cloudValue) << document;
        }
        const StoredValue* after = store().find(stranger);
        EXPECT_EQ(after ? std::optional(*after) : std::nullopt, before) << document << " set " << stranger;
    }
}

TEST_F(CloudSave, AMalformedAnswerIsAFailedRead) {
    const DataSave::Keys keys{"GameCoin", "GameDiamond"};
    const std::pair<std::optional<DataSave::Keys>, std::optional<DataSave::Values>> answers[] = {
        {keys, DataSave::Values{500}},
        {keys, DataSave::Values{500, 1, 2}},
        {keys, std::nullopt},
        {std::nullopt, DataSave::Values{}}};
    for (const auto& [answerKeys, values] : answers) {
        // Cleared each round, so that every malformed answer has to raise the flag by itself.
        isDataRecoverFail = false;
        callback::readDataCallback("GlobalData", answerKeys, values);
        settle();
        EXPECT_TRUE(isDataRecoverFail);
        EXPECT_FALSE(isDataRecover || getGlobalDataOnce);
        // Some answers do pair GameCoin with 500. None of it is applied, not even the part that
        // matches.
        EXPECT_EQ(getCoin(), 0);
    }
}

TEST(CloudSaveAtLaunch, ASignInDuringTheFirstSplashIsNotOverwrittenByTheDefaults) {
    Game game;
    ScriptedShell shell;
    shell.cloud.documents["GlobalData"] = {{"GameCoin", 900}};
    game.launch();
    demoClass::signIn();
    // Long enough for the launch to store its defaults after the sign-in. The save that follows
    // would carry any overwritten balance to the cloud, which is why both sides are checked.
    game.wait(2);
    DataSave::SaveGlobalData();
    EXPECT_EQ(getCoin(), 900);
    EXPECT_EQ(shell.cloud.documents["GlobalData"]["GameCoin"], 900);
}

} // namespace
} // namespace quillan
