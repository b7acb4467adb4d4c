#include <gmock/gmock.h>

#include "platform/storage/save_folder.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

using testing::HasSubstr;

TEST(DesktopProgram, RefusesToStartWithOneClearLine) {
    const TemporaryFolder busy;
    const auto otherCopy = openSaveFolder(busy.path());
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

TEST(DesktopProgram, StartsANewPlayerWithTheDefaultsAndSavesWhenAskedToTerminate) {
    const TemporaryFolder saves;
    // The splash hands out the starting wallet after a second.
    const ProgramResult result = runProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy quillan --save-dir " +
                                            saves.path() + " & " + "for try in $(seq 600); do grep -qas GameTools " +
                                            (saves / "save.db-wal") + " && break; sleep 0.1; done; kill $!; wait $!");
    EXPECT_EQ(result.status, 0) << result.errors;
    const StoredValues saved = openSaveFolder(saves.path())->load();
    EXPECT_TRUE(saved.contains("CurrentDay"));
    for (const auto& [key, value] : {std::pair{"GameCoin", 50}, {"GameDiamond", 10}, {"GameTools", 10}})
        EXPECT_EQ(saved.at(key), StoredValue(value)) << key;
}

} // namespace
} // namespace quillan
