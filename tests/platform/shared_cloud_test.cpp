// Two devices, each a save folder, that share one cloud folder. Every launch is a process, as it is for a player.

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

#include "catalogue/configuration.h"
#include "core/data_save.h"
#include "records/items.h"
#include "records/progress.h"
#include "records/wallet.h"
#include "support/game.h"
#include "support/other_user.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

constexpr int kGrill = 1003;

// The same tap signs in or out, so a second call in one launch undoes the first. The check stops a
// tap that missed the button from leaving the test in the wrong state unnoticed.
void toggleSignIn(Game& game) {
    const bool wasSignedIn = isSignIn;
    game.tap("New_SigninMS.png");
    game.wait(1);
    EXPECT_NE(isSignIn, wasSignedIn);
}

/// A child process is heard only through its standard error and its exit code.
void exitWithFailures() {
    // Failures recorded in the child would vanish with it, because the parent keeps a separate
    // test result. Copying them to standard error puts them in the parent's report.
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int part = 0; part < result.total_part_count(); ++part)
        std::cerr << result.GetTestPartResult(part);
    // Failed() becomes exit code 1 and success becomes 0, which launch() expects. _Exit also skips
    // exit handlers and static destructors, which belong to the parent's test run.
    std::_Exit(result.Failed());
}

class SharedCloud : public testing::Test {
protected:
    /// CLOUD is the folder of the device's cloud documents, beside those of the devices' saves. What the game says on
    /// its standard error matches WARNED.
    void launch(const char* device, const std::function<void(Game&)>& play, const char* cloud = "cloud",
                const char* warned = "") {
        // An ASSERT that fails in here returns from the lambda alone, so exitWithFailures() still
        // runs and reports it. The Game is destroyed on return, before the process exits.
        const auto run = [&] {
            Game game({.saveDir = folder_ / device, .cloudDir = folder_ / cloud});
            game.launch();
            ASSERT_TRUE(game.waitForScreen("MainScreenNew"));
            game.wait(2);
            play(game);
        };
        // The death test runs the statement in a child process, so globals and variables changed
        // by PLAY are lost and only files under folder_ reach the next launch. A failure returns
        // from launch() but not from the test, which goes on to its next launch.
        ASSERT_EXIT((run(), exitWithFailures()), testing::ExitedWithCode(0), warned) << "on the " << device;
    }

    // One folder serves all launches of a test, and a new fixture gives the next test an empty
    // one. A device name used twice therefore means the same save folder.
    TemporaryFolder folder_;
};

TEST_F(SharedCloud, ProgressAndOfflineSpendsTravelBetweenDevices) {
    launch("laptop", [](Game& game) {
        toggleSignIn(game);
        configureTruck(1);
        INCCoin(450);
        setReachLevel(1, 1, 7);
        setItemLevel(1, 1, kGrill, 3);
        DataSave::SaveGlobalData();
        DataSave::SaveTruckData(1, 1);
    });
    // This device has no save of its own yet, so the values must come from the cloud. The 500
    // coins are the 450 earned on the laptop and 50 that a new player has.
    launch("desk", [](Game& game) {
        toggleSignIn(game);
        configureTruck(1);
        EXPECT_EQ(getCoin(), 500);
        EXPECT_EQ(getReachLevel(1, 1), 7);
        EXPECT_EQ(getItemLevel(1, 1, kGrill), 3);

        // This second tap signs out, so the 120 coins are spent and saved while the device is
        // offline.
        toggleSignIn(game);
        DECCoin(120);
        DataSave::SaveGlobalData();
    });
    // The desk's own save now holds 380 and the cloud still 500. Signing in must keep the offline
    // spend, 500 - 120 = 380, and not bring back the older 500.
    launch("desk", [](Game& game) {
        toggleSignIn(game);
        EXPECT_EQ(getCoin(), 380);
    });
    // A third, empty save folder shows that the 380 went up to the cloud and was not just read
    // from the desk's save.
    launch("new laptop", [](Game& game) {
        toggleSignIn(game);
        EXPECT_EQ(getCoin(), 380);
    });
}

TEST_F(SharedCloud, ProgressReachesTheFileThatADocumentLinksTo) {
    launch("laptop", [](Game& game) {
        toggleSignIn(game);
        INCCoin(450);
        DataSave::SaveGlobalData();
    });
    std::filesystem::create_directory(folder_ / "desk cloud");
    // A relative link is resolved from the folder that holds it, so this one leads from "desk
    // cloud" to the laptop's document.
    std::filesystem::create_symlink("../cloud/GlobalData.txt", folder_ / "desk cloud/GlobalData.txt");
    const auto earn = [](Game& game) {
        toggleSignIn(game);
        EXPECT_EQ(getCoin(), 500);
        INCCoin(40);
        DataSave::SaveGlobalData();
    };
    launch("desk", earn, "desk cloud");
    // Saving by renaming a new file over the document would leave a plain file here, and the
    // laptop would never see the 40 coins. The link must survive, and its target must hold 500 +
    // 40 = 540.
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "desk cloud/GlobalData.txt"));
    launch("laptop", [](Game& game) {
        toggleSignIn(game);
        EXPECT_EQ(getCoin(), 540);
    });
}

TEST_F(SharedCloud, AnotherUsersLinksLeadNoProgressOutOfAFolderThatTheyShare) {
    // The links must belong to a different user than the one who runs the game, which takes root's
    // rights to arrange.
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    constexpr const char* kProfile = "the player's own\n";
    std::filesystem::create_directories(folder_ / "home/.config");
    folder_.write("home/.profile", kProfile);
    std::filesystem::create_directory(folder_ / "cloud");
    other_user::share(folder_ / "cloud");
    const auto play = [this](Game& game) {
        toggleSignIn(game);
        configureTruck(1);
        INCCoin(450);
        DataSave::SaveGlobalData();
        DataSave::SaveTruckData(1, 1);
        // Once the player has signed in, the other user puts links in place of both documents.
        for (const auto& [document, target] : {std::pair{"cloud/GlobalData.txt", "home/.profile"},
                                               std::pair{"cloud/TruckDoc_1_1.txt", "home/.config/x"}}) {
            // The first two saves created these documents, so there is something to remove. The
            // link then takes the same name, and the saves below meet it where they expect their
            // own file.
            std::filesystem::remove(folder_ / document);
            other_user::makeLink(folder_ / target, folder_ / document);
        }
        INCCoin(40);
        setReachLevel(1, 1, 7);
        DataSave::SaveGlobalData();
        DataSave::SaveTruckData(1, 1);
    };
    // The pattern asks for both warnings in the order of the saves, global data first and then the
    // truck.
    launch("laptop", play, "cloud",
           "GlobalData.txt is a link that another user made.*TruckDoc_1_1.txt is a link that another user made");
    EXPECT_EQ(folder_.read("home/.profile"), kProfile);
    // The target never existed, so a save that followed the link would have created it. The
    // profile above covers the other case, a target that exists and would be overwritten.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "home/.config/x"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "cloud/GlobalData.txt"));
}

} // namespace
} // namespace quillan
