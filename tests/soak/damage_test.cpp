// What the game does with files and values that it cannot use.

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/kitchen_upgrades.h"
#include "catalogue/restaurant.h"
#include "records/progress.h"
#include "records/wallet.h"
#include "support/memory_save.h"
#include "support/program.h"
#include "support/soak/damaged_save.h"
#include "support/soak/player.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

using testing::HasSubstr;

class EveryStoredNumber : public testing::TestWithParam<WrongValue> {};

TEST_P(EveryStoredNumber, MayBeWrong) {
    StoredValues save = playedSave(4);
    // Flags keep their values; everything else gets the same wrong value at once, whatever type it
    // had.
    for (auto& [key, value] : save)
        if (!std::holds_alternative<bool>(value))
            value = GetParam().value;
    EXPECT_TRUE(isPlayable(save));
}

// Takes the first five wrong values, so the order of that list decides what is tried here.
INSTANTIATE_TEST_SUITE_P(DamagedSave, EveryStoredNumber, testing::ValuesIn(wrongValues().first(5)),
                         [](const auto& info) { return info.param.name; });

TEST(DamagedSave, AReachLevelBelowTheStarsLocksNoLevel) {
    // Every level won so far has stars, and none of them may be replayed for three: only the reach leads on.
    const StoredValues played = playedSave(12);
    for (const int wrong : {0, -1, 1}) {
        // A fresh copy for each round, so that a wrong reach is the only thing that differs from
        // the played save.
        StoredValues save = played;
        save[reachLevelKey(1, 1)] = wrong;
        EXPECT_TRUE(isPlayable(save));
    }
}

TEST(DamagedSave, AGarbledFlagDoesNotWipeTheWalletOrTheUpgrades) {
    StoredValues save = playedSave(5);
    // Both flags get a value of another type, a number here and a text below, so neither can be
    // read as a flag. The odd balance of 123 then shows whether the game fell back to a new
    // player's wallet.
    save["isFirstStart"] = 7;
    save[findRestaurant(1)->configuredFlag] = std::string("yes");
    save["GameDiamond"] = 123;
    Game game;
    // Opened after the game is made, so that the damaged save is the one in use when the player
    // visits.
    store().open(std::make_unique<MemorySave>(save));
    Player(game).visit(1);
    EXPECT_EQ(getDiamond(), 123);
    EXPECT_GT(getKitchenUpgradePercent(), 0);
}

// `contents` is built from a literal and would end at its first zero byte, so the rows hold none.
// `message` is a part of what the program must write to its error stream.
struct GarbledFile {
    const char* name;
    const char* path;
    std::string contents;
    const char* message;
};

const GarbledFile kGarbledFiles[] = {
    {"Save", "save/save.db", "SQLite format 3 and then nothing", "damaged-save-1.db"},
    {"Cloud", "cloud/GlobalData.txt", "Quillan cloud document 1\nGameCoin=99999999999\n", "cannot read the cloud"},
    {"Translations", "assets/MultiLanguage.plist", "<plist><dict><key>Play", "not a property list"},
    {"Publisher", "assets/Publisher.plist", "\xff\xfe<", "not a property list"},
    {"Font", "assets/OMNIBLACK_demo.otf", "OTTO and no tables", "cannot read the font"},
    {"Image", "assets/MSPlayBTN.png", "\x89PNG\r\n\x1a\n", "cannot read the image"},
};

class GarbledFiles : public testing::TestWithParam<GarbledFile> {};

TEST_P(GarbledFiles, AreReportedKeptAndPlayedAround) {
    const GarbledFile& file = GetParam();
    const TemporaryFolder folder;
    for (const char* name : {"save", "cloud", "assets"})
        std::filesystem::create_directory(folder / name);
    // The three folders must exist by now, as the file goes into one of them.
    folder.write(file.path, file.contents);

    // Goes from the menu into a level that the bot must win. The play button tapped on the way is
    // the one whose image a row garbles, so it has to work without its picture.
    const ProgramResult result =
        runProgram("cd '" + folder.path() + "' && quillan-drive --save-dir save --cloud-dir cloud --assets assets",
                   "wait 6\ntap New_SigninMS.png\nwait 1\nshot menu.png\ntap MSPlayBTN.png\nwait 11\nbot\nwait 4\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr("won=1"));
    EXPECT_THAT(result.errors, HasSubstr(file.message));
    // A garbled save may be moved aside to damaged-save-1.db, while the other files stay where
    // they were. Finding the exact bytes in either place shows that nothing was overwritten and
    // lost.
    EXPECT_THAT((std::vector{folder.read(file.path), folder.read("save/damaged-save-1.db")}),
                testing::Contains(file.contents));
}

INSTANTIATE_TEST_SUITE_P(Damage, GarbledFiles, testing::ValuesIn(kGarbledFiles),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quillan
