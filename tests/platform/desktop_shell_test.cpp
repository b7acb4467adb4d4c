#include "platform/shell/desktop_shell.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>

#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/rewarded_video.h"
#include "engine/director.h"
#include "platform/shell/system_opener.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;
using Outcome = CloudRead::Outcome;

const CloudDocument kDocument{
    {"GameCoin", 120}, {"Country_1_FoodTruck1Achievement_ 0Claimed", 1}, {"DS_Selected_4", -1}};

void runFrames() {
    for (int frame = 0; frame < 3; ++frame)
        director().step();
}

TEST(CloudFolder, ADocumentIsReplacedWholeAndReadBack) {
    const TemporaryFolder folder;
    CloudFolder cloud(folder / "new/cloud");
    EXPECT_EQ(cloud.read("GlobalData").outcome, Outcome::Missing);

    ASSERT_TRUE(cloud.write("GlobalData", {{"Old", 1}}));
    fs::create_hard_link(folder / "new/cloud/GlobalData.txt", folder / "Earlier.txt");
    ASSERT_TRUE(cloud.write("GlobalData", kDocument));
    EXPECT_EQ(cloud.read("GlobalData").document, kDocument);
    // Whoever still has the old file open sees it untouched.
    EXPECT_EQ(CloudFolder(folder.path()).read("Earlier").document, (CloudDocument{{"Old", 1}}));
}

TEST(CloudFolder, WhatCannotBeReadIsAFailureAndNotAMissingDocument) {
    const TemporaryFolder folder;
    CloudFolder cloud(folder.path());
    ASSERT_TRUE(cloud.write("Doc", kDocument));
    const std::string whole = folder.read("Doc.txt");
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        folder.write("Doc.txt", whole.substr(0, length));
        EXPECT_EQ(cloud.read("Doc").outcome, Outcome::Failed) << "cut at " << length;
    }
    folder.write("Doc.txt", std::string(whole).replace(whole.find("120"), 3, "12x"));
    EXPECT_EQ(cloud.read("Doc").outcome, Outcome::Failed);

    fs::create_directory(folder / "Folder.txt");
    EXPECT_EQ(cloud.read("Folder").outcome, Outcome::Failed);
    EXPECT_FALSE(cloud.write("Folder", kDocument));
    EXPECT_EQ(CloudFolder(folder / "Doc.txt").read("Doc").outcome, Outcome::Failed);
    EXPECT_FALSE(CloudFolder(folder / "inner").write("../Escaped", kDocument));
}

TEST(CloudFolder, ReadsOnlyARegularFileOfNoMoreThanADocumentCanHold) {
    // Reading never waits, so a read that takes longer has hung.
    constexpr unsigned kHangSeconds = 3;
    const TemporaryFolder folder;
    CloudFolder cloud(folder.path());
    ASSERT_TRUE(cloud.write("Good", kDocument));
    ASSERT_TRUE(cloud.write("Short", {{"K", 1}}));
    const std::string longest(CloudFolder::kLargestDocument - (folder.read("Short.txt").size() - 1), 'K');
    ASSERT_TRUE(cloud.write("Largest", {{longest, 1}}));
    ASSERT_TRUE(cloud.write("Larger", {{longest + 'K', 1}}));
    ASSERT_EQ(mkfifo((folder / "Fifo.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "Zero.txt");
    fs::create_symlink("Good.txt", folder / "Link.txt");

    const struct {
        const char* name;
        CloudRead expected;
        /// Why it is passed over, or empty for a document that is read.
        const char* warning;
    } rows[] = {
        {"Fifo", {Outcome::Failed}, "not a regular file"}, // opening one waits for a writer
        {"Zero", {Outcome::Failed}, "not a regular file"}, // a device that never ends
        {"Larger", {Outcome::Failed}, "over the"},         // one byte over the bound
        {"Largest", {Outcome::Found, {{longest, 1}}}, ""}, // the bound itself
        {"Link", {Outcome::Found, kDocument}, ""},         // a link to a document
    };
    for (const auto& [name, expected, warning] : rows) {
        const auto readsAsExpected = [&, name = std::string(name), warning = std::string(warning)] {
            testing::internal::CaptureStderr();
            const CloudRead read = cloud.read(name);
            const std::string warned = testing::internal::GetCapturedStderr();
            if (read.outcome != expected.outcome || read.document != expected.document)
                throw std::runtime_error("read otherwise");
            if (warning.empty() ? !warned.empty() : warned.find(name + ".txt: it is " + warning) == std::string::npos)
                throw std::runtime_error("warned otherwise: " + warned);
        };
        EXPECT_TRUE(ChildProcess(readsAsExpected, kHangSeconds).succeeds()) << name;
    }
}

TEST(DesktopShell, ADamagedDocumentIsLeftAsItIs) {
    const TemporaryFolder save;
    fs::create_directory(save / "cloud");
    save.write("cloud/GlobalData.txt", "damaged");
    const DesktopShell desktop(save.path(), "");

    demoClass::signIn();
    runFrames();
    DataSave::SaveGlobalData();
    EXPECT_TRUE(isDataRecoverFail);
    EXPECT_EQ(save.read("cloud/GlobalData.txt"), "damaged");
}

TEST(DesktopShell, NothingStandsInThePlayersWay) {
    const DesktopShell desktop("", "");
    EXPECT_TRUE(demoClass::CheckInternetConnection());
    EXPECT_FALSE(demoClass::downloadAllTruck(true) || demoClass::isNewVersionOfAppInstalled());

    requestVideo(VideoPurpose::VideoForHeart);
    director().step();
    EXPECT_TRUE(takeVideoReward(VideoPurpose::VideoForHeart));

    EXPECT_FALSE(desktop.wantsToLeave());
    demoClass::getInstance();
    EXPECT_TRUE(desktop.wantsToLeave());
}

TEST(SystemOpener, PassesAWebAddressAsOneUntouchedArgument) {
    const TemporaryFolder folder;
    folder.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"${0%/*}/opened\"\n");
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    setenv("PATH", folder.path().c_str(), 1);

    const std::string address = "https://example.org/?a=1&b=$(echo x) 'y'; echo z";
    openWithSystem("--help");
    openWithSystem("file:///bin/true");
    openWithSystem(address);
    for (int tries = 0; tries < 3000 && folder.read("opened").empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(folder.read("opened"), '[' + address + ']');
}

} // namespace
} // namespace quillan
