/*
 * Runs the game as a shell command and judges it by its exit status, its error output and the
 * files it leaves in temporary folders. Commands that must be refused end by themselves. The
 * others start the game in the background, poll the disk for a sign that it has got far enough,
 * then terminate it and wait, so that the status seen is the game's own.
 */
#include <filesystem>
#include <gmock/gmock.h>

#include "platform/storage/save_folder.h"
#include "support/other_user.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(DesktopProgram, RefusesToStartWithOneClearLine) {
    const TemporaryFolder busy;
    // Held open to the end of the test, because the last case needs the folder to be in use.
    const auto otherCopy = openSaveFolder(busy.path());
    // /dev/null is no folder, so even root cannot make anything below it.
    const std::pair<std::string, const char*> cases[] = {
        {"quillan --loud", "--loud"},
        {"quillan --assets nowhere", "nowhere"},
        {"SDL_VIDEODRIVER=x11 DISPLAY= quillan --save-dir saves", "no display"},
        {"SDL_VIDEODRIVER=dummy quillan --save-dir /dev/null/saves", "cannot write to the save folder"},
        {"SDL_VIDEODRIVER=dummy quillan --save-dir " + busy.path(), "another copy"},
    };
    for (const auto& [commandLine, complaint] : cases) {
        const ProgramResult result = runProgram(commandLine);
        EXPECT_EQ(result.status, 1) << commandLine;
        EXPECT_THAT(result.errors, HasSubstr(complaint));
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    }
}

/// Runs the game until it has saved the key, then asks it to terminate.
ProgramResult playUntilSaved(const TemporaryFolder& saves, const char* key) {
    // Polls for up to 600 times 0.1 seconds, about a minute. The key is looked for in the
    // database's write-ahead log, as text although the file is binary, and without complaint while
    // the file is not there yet. If the key never appears the game is terminated all the same, and
    // the caller's checks have to notice.
    return runProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy quillan --save-dir " + saves.path() + " & " +
                      "for try in $(seq 600); do grep -qas " + key + ' ' + (saves / "save.db-wal") +
                      " && break; sleep 0.1; done; kill $!; wait $!");
}

TEST(DesktopProgram, StartsANewPlayerWithTheDefaultsAndSavesWhenAskedToTerminate) {
    const TemporaryFolder saves;
    // The splash hands out the starting wallet after a second.
    const ProgramResult result = playUntilSaved(saves, "GameTools");
    EXPECT_EQ(result.status, 0) << result.errors;
    // The game has ended by now, so the folder is free to be opened here.
    const StoredValues saved = openSaveFolder(saves.path())->load();
    EXPECT_TRUE(saved.contains("CurrentDay"));
    for (const auto& [key, value] : {std::pair{"GameCoin", 50}, {"GameDiamond", 10}, {"GameTools", 10}})
        EXPECT_EQ(saved.at(key), StoredValue(value)) << key;
}

TEST(DesktopProgram, SaysWhereItHasSetADamagedSaveAside) {
    const TemporaryFolder saves;
    // These bytes are no database, and the check at the end wants them unchanged under the new
    // name.
    saves.write("save.db", "scribbled over");
    const ProgramResult result = playUntilSaved(saves, "CurrentDay");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.errors, HasSubstr(saves / "damaged-save-1.db"));
    EXPECT_EQ(saves.read("damaged-save-1.db"), "scribbled over");
}

TEST(DesktopProgram, KeepsItsSaveWhereTheDesktopKeepsDataAndMakesNothingWhereAnotherUsersLinkLeads) {
    const TemporaryFolder folder;
    const std::string game = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy quillan";
    const auto startsIn = [&](const std::string& environment, const std::string& saves) {
        // The environment stands before the game's name and so applies to the game alone, not to
        // the loop that waits for its lock file.
        const ProgramResult result = runProgram(environment + ' ' + game + " & for try in $(seq 600); do [ -e " +
                                                saves + "/save.lock ] && break; sleep 0.1; done; kill $!; wait $!");
        EXPECT_EQ(result.status, 0) << result.errors;
    };
    startsIn("HOME=" + folder / "home", folder / "home/.local/share/Quillan");
    // Every folder made on the way must be private, not just the last one.
    for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/Quillan"})
        EXPECT_EQ(fs::status(folder / made).permissions(), fs::perms(0700)) << made;
    startsIn("HOME=" + folder / "home XDG_DATA_HOME=" + folder / "data", folder / "data/Quillan");

    // What needs no second user has been checked by now, so a skip loses only the rest.
    if (!other_user::canStandIn())
        GTEST_SKIP() << "only root can stand in for another user";
    fs::create_directories(folder / "elsewhere");
    other_user::makeLink(folder / "elsewhere", folder / "shared");
    // Nothing is polled or killed here, as the program has to give up by itself.
    const ProgramResult refused = runProgram("HOME=" + folder / "shared " + game);
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.errors, HasSubstr(folder / "shared is a link that another user made"));
    EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));
}

} // namespace
} // namespace quillan
