#include "platform/storage/disk_files.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::string propertyList(const std::string& entries) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + entries + "</dict></plist>";
}

TEST(DiskFiles, SearchesTheAssetsAndThenTheCurrentSearchPaths) {
    const TemporaryFolder assets, mounted;
    assets.write("both.png", "assets");
    mounted.write("both.png", "mounted");
    mounted.write("only.png", "only");
    DiskFiles files({.assetsFolder = assets.path(), .writableFolder = mounted.path()});
    EXPECT_FALSE(files.exists("only.png"));
    EXPECT_FALSE(files.exists(""));
    EXPECT_TRUE(files.exists(files.writablePath() + "only.png"));

    files.setSearchPaths({mounted.path()});
    EXPECT_EQ(files.read("only.png"), "only");
    EXPECT_EQ(files.read("both.png"), "assets");
    files.setSearchPaths({});
    EXPECT_EQ(files.read("only.png"), "");
}

TEST(DiskFiles, PrefersASoundTranslationTableOnDisk) {
    const TemporaryFolder assets;
    const std::string builtIn = propertyList("<key>Play</key><array><string>Jouer</string></array>");
    DiskFiles files({.assetsFolder = assets.path(), .builtInTranslations = builtIn});
    const auto table = [&] { return files.readTextTable("MultiLanguage.plist"); };
    EXPECT_THAT(table(), ElementsAre(Pair("Play", ElementsAre("Jouer"))));

    assets.write("MultiLanguage.plist", propertyList("<key>Odd</key><integer>1</integer>"
                                                     "<key>A &amp; B</key><array><string/><string>é</string></array>"));
    EXPECT_THAT(table(), ElementsAre(Pair("A & B", ElementsAre("", "é"))));

    assets.write("MultiLanguage.plist", "<plist><dict><key>Pl");
    EXPECT_THAT(table(), ElementsAre(Pair("Play", ElementsAre("Jouer"))));
}

} // namespace
} // namespace quillan
