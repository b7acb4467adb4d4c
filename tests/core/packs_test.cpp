/*
 * Checks how restaurant packs are recognised, loaded and requested. The fixture stands in for both
 * the file system and the sheet loader: tests decide which files are present, and the set of
 * loaded sheets shows what the code did. A pack counts only if all its sheets are there, and
 * asking about one can load it.
 */
#include "core/packs.h"

#include <gmock/gmock.h>
#include <set>

#include "catalogue/restaurant.h"
#include "core/demo_class.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/format.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

using testing::ElementsAre;

/// A device with no pack on it, and the sheets that the game has loaded.
class Packs : public testing::Test, Files, Assets {
protected:
    Packs() {
        setFiles(this);
        setAssets(this);
        setTruckSequence();
    }

    ~Packs() override {
        // The fixture is about to be destroyed, so it must not stay registered as the file system
        // or the sheet loader.
        setFiles(nullptr);
        setAssets(nullptr);
    }

    void install(int truck, const char* folder = "") {
        // Each sheet needs both its plist and its texture. An empty folder stands for files
        // shipped with the game, and "/data/", the writable path, for downloaded ones.
        for (int sheet = 1; sheet <= FileForTruck(truck); ++sheet) {
            for (const char* ending : {"plist", "pvr.ccz"})
                present.insert(format("%sTruckRes%d_%d-%d.%s", folder, truck, truck, sheet, ending));
        }
    }

    std::set<std::string, std::less<>> present, loaded;

private:
    bool exists(std::string_view name) override { return present.contains(name); }
    std::string writablePath() override { return "/data/"; }
    void addSheet(std::string_view name) override { loaded.emplace(name); }
    void removeSheet(std::string_view name) override { loaded.erase(std::string(name)); }
};

TEST_F(Packs, APackCountsOnlyWhenWhole) {
    EXPECT_NEAR(getTruckDownloadSize(), 89.1f, 1e-3f);
    EXPECT_TRUE(isTruckDownloaded(0, 0) && isTruckDownloaded(30, 30));

    install(3, "/data/");
    EXPECT_NEAR(getTruckDownloadSize(), 89.1f - 4.5f, 1e-3f);

    // One texture out of the whole pack is gone, which is enough to refuse it. No sheet may be
    // loaded on the way to that answer.
    present.erase("/data/TruckRes3_3-5.pvr.ccz");
    EXPECT_FALSE(TruckDownloadStatusForButton(3, 3));
    EXPECT_FALSE(isTruckDownloaded(3, 3));
    EXPECT_FALSE(isTruckFileLoaded(3));
    EXPECT_THAT(loaded, testing::IsEmpty());
}

TEST_F(Packs, OnlyOneRestaurantsSheetsStayLoaded) {
    install(1);
    install(13, "/data/");
    addTruckSheets(1); // as the first loading overlay does
    // The query also loads the sheets of 13 and drops those of 1.
    EXPECT_TRUE(isTruckDownloaded(13, 13));
    EXPECT_THAT(loaded, ElementsAre("/data/TruckRes13_13-1.plist", "/data/TruckRes13_13-2.plist"));

    EXPECT_TRUE(isTruckFileLoaded(1));
    EXPECT_THAT(loaded, ElementsAre("TruckRes1_1-1.plist", "TruckRes1_1-2.plist"));
}

TEST_F(Packs, DownloadingAllAsksForTheMissingOnes) {
    ScriptedShell shell;
    shell.hiddenPacks = {9, 3};
    EXPECT_TRUE(demoClass::downloadAllTruck(true));
    // With true, the call reports that packs are missing but sends no request.
    EXPECT_TRUE(shell.calls.empty());

    EXPECT_TRUE(demoClass::downloadAllTruck(false));
    EXPECT_THAT(std::get<std::vector<std::string>>(shell.calls.at(0).arguments.at(0)),
                ElementsAre("NewTruckRes3_3.zip", "NewTruckRes9_9.zip"));

    EXPECT_FALSE(demoClass::downloadAllTruck(false));
    EXPECT_EQ(shell.calls.size(), 1u);
}

} // namespace
} // namespace quillan
