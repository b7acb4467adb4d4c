/*
 * Checks how DiskFiles finds files, limits their size and falls back, over folders made for each
 * test. A test builds one DiskFiles over temporary folders, then changes their files or the search
 * paths between reads. Each result therefore has to follow the present state of the disk and not
 * what was there at construction.
 */
#include "platform/storage/disk_files.h"

#include <filesystem>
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

    // The limit of 1000 is far above the size of these files, so an empty result means that
    // nothing was found.
    const auto read = [&](const char* name) { return files.read(name, 1000).bytes; };
    files.setSearchPaths({mounted.path()});
    EXPECT_EQ(read("only.png"), "only");
    EXPECT_EQ(read("both.png"), "assets");
    // The new list replaces the old one, so an empty list takes the mounted folder out again.
    files.setSearchPaths({});
    EXPECT_EQ(read("only.png"), "");
}

TEST(DiskFiles, PassesOverAFileLargerThanAskedForFromItsSize) {
    const TemporaryFolder assets;
    DiskFiles files({.assetsFolder = assets.path()});
    assets.write("four.png", "four");
    // The limit is inclusive: four bytes pass a limit of 4 and fail one of 3.
    EXPECT_EQ(files.read("four.png", 4).bytes, "four");
    EXPECT_EQ(files.read("four.png", 3).fault, "it is larger than the 3 bytes that such a file may be");

    // A sparse file of a terabyte, which reading would take hours and all the memory there is.
    assets.write("huge.png", "");
    std::filesystem::resize_file(assets.path() + "/huge.png", std::uintmax_t{1} << 40);
    const FileBytes huge = files.read("huge.png", 64 << 20);
    EXPECT_EQ(huge.bytes, "");
    EXPECT_EQ(huge.fault, "it is larger than the 64 MB that such a file may be");
    ASSERT_NE(files.open("huge.png").stream, nullptr);
    EXPECT_EQ(files.open("huge.png").stream->size(), std::uint64_t{1} << 40);
}

TEST(DiskFiles, PrefersASoundTranslationTableOnDisk) {
    const TemporaryFolder assets;
    const std::string builtIn = propertyList("<key>Play</key><array><string>Jouer</string></array>");
    DiskFiles files({.assetsFolder = assets.path(), .builtInTranslations = builtIn});
    const auto table = [&] { return files.readTextTable("MultiLanguage.plist"); };
    EXPECT_THAT(table(), ElementsAre(Pair("Play", ElementsAre("Jouer"))));

    // The entry whose value is no array is dropped, and the empty string keeps its place in its
    // list. Play is missing from the result because a sound table on disk replaces the built-in
    // one whole, without merging.
    assets.write("MultiLanguage.plist", propertyList("<key>Odd</key><integer>1</integer>"
                                                     "<key>A &amp; B</key><array><string/><string>é</string></array>"));
    EXPECT_THAT(table(), ElementsAre(Pair("A & B", ElementsAre("", "é"))));

    assets.write("MultiLanguage.plist", "<plist><dict><key>Pl");
    EXPECT_THAT(table(), ElementsAre(Pair("Play", ElementsAre("Jouer"))));
}

} // namespace
} // namespace quillan
