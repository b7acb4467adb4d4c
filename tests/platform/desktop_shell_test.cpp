/*
 * Tests how cloud documents are stored in a folder, and how the desktop shell and the system
 * opener behave, against real files, links, access lists and processes. Much of it checks that a
 * document is replaced whole through a draft beside it, and that links are followed only where the
 * player made them. Tests with a second user share a fixture that needs root and are skipped
 * without it. Where another process must act at a given moment, a pipe or shared memory tells when
 * it has, and calls that might hang run in a child with a time limit.
 */
#include "platform/shell/desktop_shell.h"

#include <acl/libacl.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <set>
#include <stdexcept>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/rewarded_video.h"
#include "engine/director.h"
#include "platform/shell/system_opener.h"
#include "platform/storage/links.h"
#include "support/child_process.h"
#include "support/other_user.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;
using Outcome = CloudRead::Outcome;

// Has a key with a space in it and a value below zero, so that reading it back covers both.
const CloudDocument kDocument{
    {"GameCoin", 120}, {"Country_1_FoodTruck1Achievement_ 0Claimed", 1}, {"DS_Selected_4", -1}};

// A set, so that comparisons do not depend on the order in which the system lists a folder.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

void runFrames() {
    for (int frame = 0; frame < 3; ++frame)
        director().step();
}

TEST(CloudFolder, ADocumentIsReplacedWholeAndReadBack) {
    const TemporaryFolder folder;
    // Neither "new" nor "new/cloud" exists yet, and a document sought there counts as missing, not
    // as failed.
    CloudFolder cloud(folder / "new/cloud");
    EXPECT_EQ(cloud.read("GlobalData").outcome, Outcome::Missing);

    ASSERT_TRUE(cloud.write("GlobalData", {{"Old", 1}}));
    // A second name for the same file. Writing in place would change what both names show, while
    // putting a new file under the first name leaves this one with the old contents.
    fs::create_hard_link(folder / "new/cloud/GlobalData.txt", folder / "Earlier.txt");
    ASSERT_TRUE(cloud.write("GlobalData", kDocument));
    EXPECT_EQ(cloud.read("GlobalData").document, kDocument);
    // Whoever still has the old file open sees it untouched.
    EXPECT_EQ(CloudFolder(folder.path()).read("Earlier").document, (CloudDocument{{"Old", 1}}));
}

TEST(CloudFolder, ALinkedDocumentIsReplacedWhereItsLinksLead) {
    const TemporaryFolder folder;
    fs::create_directories(folder / "cloud");
    fs::create_directories(folder / "sync/shared");
    fs::create_symlink("../sync/GlobalData.txt", folder / "cloud/GlobalData.txt");
    // Taken from the folder of this link, not of the first.
    fs::create_symlink("shared/Progress.txt", folder / "sync/GlobalData.txt");
    CloudFolder cloud(folder / "cloud");

    // Nothing stands at the end of the two links yet, so this write has to make
    // shared/Progress.txt through them.
    ASSERT_TRUE(cloud.write("GlobalData", {{"Old", 1}}));
    // Differs from the 0644 that a new file gets under the common umask 022, so the check below
    // can tell a kept mode from a fresh one.
    fs::permissions(folder / "sync/shared/Progress.txt", fs::perms(0640));
    ASSERT_TRUE(cloud.write("GlobalData", kDocument));
    EXPECT_EQ(fs::read_symlink(folder / "cloud/GlobalData.txt"), "../sync/GlobalData.txt");
    EXPECT_EQ(fs::read_symlink(folder / "sync/GlobalData.txt"), "shared/Progress.txt");
    EXPECT_EQ(CloudFolder(folder / "sync/shared").read("Progress").document, kDocument);
    EXPECT_EQ(fs::status(folder / "sync/shared/Progress.txt").permissions(), fs::perms(0640));
    // The drafts were written beside it, and none is left.
    EXPECT_EQ(namesIn(folder / "sync/shared"), std::set<std::string>{"Progress.txt"});
}

TEST(CloudFolder, AReplacedDocumentKeepsWhoMayReadItAndANewOneIsMadeAsTheUmaskSays) {
    const TemporaryFolder folder;
    CloudFolder cloud(folder.path());
    // Only root may give a file to someone else.
    const bool root = geteuid() == 0;
    // Without root the file is given to its present owner, which changes nothing, so the same
    // steps run for everyone.
    const uid_t owner = root ? 4321 : geteuid();
    const gid_t group = root ? 4321 : getegid();
    // A new document starts from 0666 less the umask: 022 leaves 0644 and 027 leaves 0640. The
    // replaced ones keep their mode whatever the umask is: "Shared" stays 0666, although 022 would
    // take the write bits of group and others.
    const struct {
        const char* name;
        mode_t umask;
        /// Empty for a new document.
        std::optional<mode_t> before;
        mode_t after;
    } rows[] = {
        {"Shared", 022, 0666, 0666}, // in a folder that two users share
        {"Grouped", 022, 0640, 0640},
        {"New", 022, std::nullopt, 0644},
        {"NewGrouped", 027, std::nullopt, 0640},
    };
    for (const auto& [name, mask, before, after] : rows) {
        const std::string path = folder / (std::string(name) + ".txt");
        if (before) {
            ASSERT_TRUE(cloud.write(name, {{"Old", 1}}));
            ASSERT_EQ(chown(path.c_str(), owner, group), 0);
            ASSERT_EQ(chmod(path.c_str(), *before), 0);
        }
        // The umask belongs to the whole process, so it is changed around the write and then put
        // back.
        const mode_t usual = umask(mask);
        ASSERT_TRUE(cloud.write(name, kDocument));
        umask(usual);
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        // The mask drops the file type from st_mode and leaves the permission bits with set-id and
        // sticky.
        EXPECT_EQ(status.st_mode & 07777, after) << name;
        if (before) {
            EXPECT_TRUE(status.st_uid == owner && status.st_gid == group) << name;
        }
    }
}

/// An access list in the short form that getfacl prints, with numeric ids.
std::string accessListOf(const std::string& path) {
    // Numeric ids give the same text whether or not the machine has a name for them. The text is
    // copied before the library's memory is freed.
    const acl_t list = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    char* text = acl_to_any_text(list, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    const std::string shown = text ? text : "none";
    acl_free(text);
    acl_free(list);
    return shown;
}

// The type chooses between the list of the path itself and the default that a folder hands to
// files made in it. A failed ASSERT returns from this helper alone, and the caller carries on.
void setAccessList(const std::string& path, acl_type_t type, const char* text) {
    const acl_t list = acl_from_text(text);
    ASSERT_TRUE(list) << text;
    EXPECT_EQ(acl_set_file(path.c_str(), type, list), 0) << path << ": " << text;
    acl_free(list);
}

TEST(CloudFolder, AReplacedDocumentKeepsItsAccessListAndANewOneTakesTheFoldersDefault) {
    const TemporaryFolder folder;
    constexpr const char* kListed = "u::rw,u:4321:rw,g::r,m::rw,o::-";
    constexpr const char* kPlain = "u::rw,g::r,o::-";
    // "Listed" has a list of its own to keep, "Plain" must not pick up the folder's default when
    // it is replaced, and "New" has nothing to keep and so takes that default.
    const struct {
        const char* name;
        /// For the files made in its folder, or none.
        const char* folderDefault;
        /// None for a new document.
        const char* before;
        const char* after;
    } rows[] = {
        {"Listed", nullptr, kListed, kListed},
        // What the folder gives new files reaches neither the draft nor the document.
        {"Plain", kListed, kPlain, kPlain},
        {"New", kListed, nullptr, kListed},
    };
    for (const auto& [name, folderDefault, before, after] : rows) {
        const std::string place = folder / name;
        fs::create_directory(place);
        if (folderDefault)
            setAccessList(place, ACL_TYPE_DEFAULT, folderDefault);
        CloudFolder cloud(place);
        const std::string document = place + "/Doc.txt";
        if (before) {
            ASSERT_TRUE(cloud.write("Doc", {{"Old", 1}}));
            setAccessList(document, ACL_TYPE_ACCESS, before);
        }
        ASSERT_TRUE(cloud.write("Doc", kDocument));
        EXPECT_EQ(cloud.read("Doc").document, kDocument);
        // The expected list is set on a file and printed the same way, because the printed form
        // differs from the rows: it shows "rw-" where they say "rw".
        const TemporaryFolder expected;
        expected.write("file", "");
        setAccessList(expected / "file", ACL_TYPE_ACCESS, after);
        EXPECT_EQ(accessListOf(document), accessListOf(expected / "file")) << name;
    }
}

/// A shared cloud folder beside the player's own files, which only the player's links may lead a document to.
class SharedCloudFolder : public testing::Test {
protected:
    // A skip in SetUp also keeps the test's body from running, so the tests may rely on a second
    // user being there.
    void SetUp() override {
        if (!other_user::canStandIn())
            GTEST_SKIP() << "only root can stand in for another user";
        // Lets the other user pass through the temporary folder to reach the shared one inside it.
        fs::permissions(folder.path(), fs::perms(0755));
        for (const char* inside : {"cloud", "theirs", "home/config"})
            fs::create_directories(folder / inside);
        other_user::share(folder / "cloud");
        folder.write("home/profile", kProfile);
    }

    // Compared after the writes: any other contents mean that a write went through a link to the
    // player's file.
    static constexpr const char* kProfile = "the player's own\n";
    TemporaryFolder folder;
};

TEST_F(SharedCloudFolder, OnlyThePlayersLinksAreFollowed) {
    const auto own = [](const std::string& target, const std::string& link) { fs::create_symlink(target, link); };
    const auto others = other_user::makeLink;
    const struct {
        const char* chain;
        std::function<void(const TemporaryFolder&)> make;
        bool followed;
    } rows[] = {
        {"another user's link to the player's file",
         [&](const TemporaryFolder& at) { others(at / "home/profile", at / "cloud/Doc.txt"); }, false},
        {"another user's link to a missing file",
         [&](const TemporaryFolder& at) { others(at / "home/config/x", at / "cloud/Doc.txt"); }, false},
        {"the player's link to another user's",
         [&](const TemporaryFolder& at) {
             own("../theirs/Doc.txt", at / "cloud/Doc.txt");
             others(at / "home/profile", at / "theirs/Doc.txt");
         },
         false},
        {"another user's link as a folder on the way",
         [&](const TemporaryFolder& at) {
             own("sub/profile", at / "cloud/Doc.txt");
             others("../home", at / "cloud/sub");
         },
         false},
        {"the player's link as a folder on the way",
         [&](const TemporaryFolder& at) {
             // The same path as in the row before, but here the player made both links. This is
             // the one row in which home/profile is meant to be overwritten.
             own("sub/profile", at / "cloud/Doc.txt");
             own("../home", at / "cloud/sub");
         },
         true},
        // The owner of a folder may replace what is in it, but their links lead the player's writes nowhere else.
        {"a link of the owner of its folder",
         [&](const TemporaryFolder& at) {
             own("../theirs/Doc.txt", at / "cloud/Doc.txt");
             // The change of owner is not undone between rows, so a row placed after this one
             // would find the folder already given away.
             ASSERT_EQ(chown((at / "theirs").c_str(), other_user::kId, other_user::kGroup), 0);
             others(at / "home/config/x", at / "theirs/Doc.txt");
         },
         false},
    };
    for (const auto& [chain, make, followed] : rows) {
        // Removes links themselves and not what they lead to, and passes over names that are not
        // there. Each row thus starts without the links of the one before.
        for (const char* made : {"cloud/Doc.txt", "cloud/sub", "theirs/Doc.txt", "home/config/x"})
            fs::remove(folder / made);
        folder.write("home/profile", kProfile);
        make(folder);
        CloudFolder cloud(folder / "cloud");
        testing::internal::CaptureStderr();
        const bool written = cloud.write("Doc", kDocument);
        const CloudRead read = cloud.read("Doc");
        const std::string warned = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, followed) << chain;
        // A chain that is refused reads as Failed even where its target is missing, as in the
        // second row, so that it is not mistaken for a document not yet written.
        EXPECT_EQ(read.outcome, followed ? Outcome::Found : Outcome::Failed) << chain;
        // Holds in both directions: the profile stays as it was when the links are refused, and
        // changes when they are followed.
        EXPECT_EQ(folder.read("home/profile") == kProfile, !followed) << chain;
        // The missing file that some links point to must not have been made.
        EXPECT_EQ(namesIn(folder / "home/config"), std::set<std::string>{}) << chain;
        EXPECT_EQ(warned.find("is a link that another user made") != std::string::npos, !followed) << warned;
    }
}

TEST_F(SharedCloudFolder, AnotherUserWhoSwapsLinksInWhileThePlayerPlaysReachesNothingOfThePlayers) {
    constexpr int kRounds = 300;
    // On a busy machine the other user may win many rounds in a row: the player plays on until it has found its own
    // document once.
    constexpr auto kLongest = std::chrono::minutes(2);
    CloudFolder cloud(folder / "cloud");
    ASSERT_TRUE(cloud.write("Doc", kDocument));
    const std::string document = folder / "cloud/Doc.txt";
    // The other user puts back the bytes of a well-formed document, so a read that meets their
    // copy can still succeed.
    const std::string theirs = folder.read("cloud/Doc.txt");
    // Back and forth between a document and a link, each put in place whole, as fast as they can.
    ChildProcess swapper(other_user::acting([&] {
        const std::string link = document + ".link", copy = document + ".copy";
        for (;;) {
            // Each rename frees the name it takes from, so the next turn can make the link and the
            // copy afresh.
            fs::create_symlink(folder / "home/profile", link);
            fs::rename(link, document);
            std::ofstream(copy) << theirs;
            fs::rename(copy, document);
        }
    }));
    testing::internal::CaptureStderr();
    int found = 0;
    const auto givingUp = std::chrono::steady_clock::now() + kLongest;
    // Plays at least 300 rounds. After those it goes on only while no document has been found, and
    // for no longer than two minutes from the start.
    for (int round = 0; round < kRounds || (found == 0 && std::chrono::steady_clock::now() < givingUp); ++round) {
        // The result is ignored, as a write that meets the other user's link is expected to fail.
        cloud.write("Doc", {{"Round", round}});
        const CloudRead read = cloud.read("Doc");
        found += read.outcome == Outcome::Found;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(swapper.kill());
    EXPECT_GT(found, 0);
    EXPECT_EQ(folder.read("home/profile"), kProfile);
    // A draft is written beside the file it will replace, so a stray name in home would show that
    // a link had been followed.
    EXPECT_EQ(namesIn(folder / "home"), (std::set<std::string>{"config", "profile"}));
}

TEST_F(SharedCloudFolder, AnotherUserWhoLocksADraftBeforeThePlayerKeepsNoWriteWaiting) {
    constexpr int kWrites = 20;
    constexpr unsigned kLongest = 60;
    const std::string cloudFolder = folder / "cloud";
    // The draft of a new document may be read by others, who may see it made and lock it before the player can, as
    // they do whose process the system runs first as soon as it is woken. How often they came first is shared by the
    // processes.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    // Built in the shared mapping before the child starts, so that both processes count in the
    // same place.
    std::atomic<int>& firsts = *new (shared) std::atomic<int>(0);
    cpu_set_t oneProcessor;
    CPU_ZERO(&oneProcessor);
    // Both processes are bound to this one processor. The locker, which has the higher priority,
    // then runs as soon as a new file wakes it, before the player can go on.
    CPU_SET(sched_getcpu(), &oneProcessor);
    // Carries one byte from the locker once its watch is in place, so that no draft is made before
    // it is looking.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const auto lockEachDraft = [&] {
        const Descriptor watched(::open(cloudFolder.c_str(), O_PATH | O_DIRECTORY));
        const int changes = inotify_init();
        if (changes < 0 || inotify_add_watch(changes, cloudFolder.c_str(), IN_CREATE) < 0 ||
            ::write(ready[1], "+", 1) != 1)
            throw std::runtime_error("cannot watch the folder");
        alignas(inotify_event) char events[4096];
        // Taking hold of a new file replaces the descriptor before it, so one draft at a time
        // stays locked.
        std::optional<Descriptor> held;
        // One read can bring several events of different lengths. Each is followed by its name,
        // padded to event->len bytes, so the step to the next is the header plus that length.
        for (ssize_t size; (size = ::read(changes, events, sizeof events)) > 0;)
            for (const char* at = events; at < events + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The file may be gone already. The descriptor is then invalid, the lock fails and
                // nothing is counted.
                held.emplace(openat(watched.get(), event->name, O_RDONLY | O_NONBLOCK));
                // The player writes a draft once it is locked, and lets it go once it is the document.
                struct stat opened {};
                // A shared lock is enough to keep out an exclusive one, and asking for it does not
                // wait. If it is granted while the file is still empty, the locker came before the
                // player.
                if (flock(held->get(), LOCK_SH | LOCK_NB) == 0 && fstat(held->get(), &opened) == 0 &&
                    opened.st_size == 0)
                    ++firsts;
                at += sizeof(inotify_event) + event->len;
            }
    };
    ChildProcess locker([&] {
        // Set before the process acts as the other user, because real-time scheduling takes a
        // privilege that an ordinary user lacks.
        const sched_param first{.sched_priority = 1};
        if (sched_setaffinity(0, sizeof oneProcessor, &oneProcessor) != 0 ||
            sched_setscheduler(0, SCHED_FIFO, &first) != 0)
            throw std::runtime_error("cannot run first");
        other_user::acting(lockEachDraft)();
    });
    // With this end closed, the read below returns 0 if the locker dies early. Otherwise it would
    // wait for ever on a pipe that the test itself keeps open.
    close(ready[1]);
    char watching = 0;
    if (::read(ready[0], &watching, 1) != 1)
        GTEST_SKIP() << "the other user's process cannot be run first here";
    close(ready[0]);
    // A write whose every draft is locked fails and says why, but none waits.
    ChildProcess player(
        [&] {
            if (sched_setaffinity(0, sizeof oneProcessor, &oneProcessor) != 0)
                throw std::runtime_error("cannot run beside the other user");
            CloudFolder cloud(cloudFolder);
            testing::internal::CaptureStderr();
            for (int write = 0; write < kWrites; ++write) {
                // Without a document to replace, each write makes a new one, whose draft the other
                // user may open.
                fs::remove(cloudFolder + "/Doc.txt");
                // May fail when the drafts are locked, so its result is not checked. What counts
                // is that all 20 writes end within the limit of 60 seconds.
                cloud.write("Doc", kDocument);
            }
            testing::internal::GetCapturedStderr();
        },
        kLongest);
    EXPECT_TRUE(player.succeeds());
    EXPECT_TRUE(locker.kill());
    // The last write may have failed, so the document itself may be missing, but no draft may be
    // left.
    EXPECT_THAT(namesIn(cloudFolder), testing::IsSubsetOf({"Doc.txt"}));
    // With the locker gone, a write has to go through again.
    EXPECT_TRUE(CloudFolder(cloudFolder).write("Doc", kDocument));
    // Copied out first, as the reference points into the mapping that is released next.
    const int came = firsts;
    munmap(shared, sizeof(std::atomic<int>));
    // If the locker never won, the case in question did not arise, and the test says so instead of
    // passing.
    if (came == 0)
        GTEST_SKIP() << "the other user's lock never came before the player's here";
}

TEST_F(SharedCloudFolder, DocumentsKeptInASharedSaveFolderGoNowhereThatAnotherUserMade) {
    fs::create_directories(folder / "save");
    other_user::share(folder / "save");
    const struct {
        const char* row;
        std::function<void()> make;
        std::string warning;
        /// What the documents would reach.
        std::string reached;
    } rows[] = {
        {"a link", [&] { other_user::makeLink(folder / "home", folder / "save/cloud"); },
         "cloud is a link that another user made", folder / "home"},
        {"a folder",
         [&] {
             fs::create_directory(folder / "save/cloud");
             ASSERT_EQ(chown((folder / "save/cloud").c_str(), other_user::kId, other_user::kGroup), 0);
         },
         folder / "save/cloud is another user's", folder / "save/cloud"},
    };
    for (const auto& [row, make, warning, reached] : rows) {
        // Of a link this removes the link alone, so the player's home folder outlives the first
        // row.
        fs::remove_all(folder / "save/cloud");
        make();
        // Taken before the game runs, so that the same listing afterwards shows that nothing was
        // added or removed.
        const std::set<std::string> found = namesIn(reached);
        const HeldFolder save = reachFolder(folder / "save", false);
        const DesktopShell desktop(&save, "");
        // Capture starts once the shell is built, so the warning has to come from signing in, the
        // frames or the save.
        testing::internal::CaptureStderr();
        demoClass::signIn();
        runFrames();
        DataSave::SaveGlobalData();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(warning)) << row;
        EXPECT_EQ(namesIn(reached), found) << row;
    }
}

TEST_F(SharedCloudFolder, DocumentsGoToTheFolderReachedWhateverTakesItsNameSince) {
    // The player's own documents elsewhere, to which a link in place of the cloud folder, or of the save folder that
    // keeps it, would lead the writes.
    CloudFolder(folder / "home/game/cloud").write("GlobalData", {{"GameCoin", 777777}});
    const struct {
        const char* swapped;
        const char* leadsTo;
    } rows[] = {{"cloud", "home/game/cloud"}, {"save", "home/game"}};
    for (const auto& [swapped, leadsTo] : rows) {
        const HeldFolder save = reachFolder(folder / "save", true);
        // Reaches the folder by its path in one row, and by its name within the held save folder
        // in the other.
        CloudFolder cloud =
            swapped == std::string("save") ? CloudFolder("cloud", &save) : CloudFolder(folder / "cloud");
        // The folder has been reached by now. The swap moves it to "away" and puts a link to the
        // player's other documents under its old name, so going by the name again would reach the
        // 777777.
        fs::rename(folder / swapped, folder / "away");
        other_user::makeLink(folder / leadsTo, folder / swapped);
        EXPECT_TRUE(cloud.write("GlobalData", kDocument)) << swapped;
        EXPECT_EQ(cloud.read("GlobalData").document, kDocument) << swapped;
        EXPECT_EQ(CloudFolder(folder / "home/game/cloud").read("GlobalData").document,
                  (CloudDocument{{"GameCoin", 777777}}))
            << swapped;
        // Where the folder that was reached now lies: "away" itself when the cloud folder was
        // moved, and "away/cloud" when the save folder around it was.
        const std::string moved = folder / (swapped == std::string("save") ? "away/cloud" : "away");
        EXPECT_EQ(CloudFolder(moved).read("GlobalData").document, kDocument) << swapped;
        // Takes away the link and not the folder it leads to, which the next row still needs.
        fs::remove(folder / swapped);
        fs::remove_all(folder / "away");
    }
}

TEST_F(SharedCloudFolder, TheFolderIsReachedByThePlayersLinksAloneAndMadeForThePlayerAlone) {
    other_user::makeLink(folder / "home/config", folder / "cloud/game");
    testing::internal::CaptureStderr();
    // The link is a folder on the way here, and "documents" does not exist behind it. Following it
    // would make that folder in the player's home/config.
    CloudFolder linked(folder / "cloud/game/documents");
    EXPECT_FALSE(linked.write("Doc", kDocument));
    EXPECT_EQ(linked.read("Doc").outcome, Outcome::Failed);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(folder / "cloud/game is a link that another user made"));
    EXPECT_EQ(namesIn(folder / "home/config"), std::set<std::string>{});

    // Under this umask a folder made in the usual way gets 0755, so finding 0700 shows that the
    // narrower mode was asked for. "new", made only on the way to "documents", is held to the
    // same.
    const mode_t mask = umask(022);
    const CloudFolder given(folder / "new/documents");
    const HeldFolder save = reachFolder(folder / "save", true);
    const CloudFolder inside("cloud", &save);
    umask(mask);
    for (const char* made : {"new", "new/documents", "save/cloud"})
        EXPECT_EQ(fs::status(folder / made).permissions(), fs::perms(0700)) << made;
}

TEST(CloudFolder, AWriteRemovesTheDraftsThatKilledWritersLeftAndNoOthers) {
    const TemporaryFolder folder;
    CloudFolder cloud(folder.path());
    ASSERT_TRUE(cloud.write("Doc", kDocument));
    // Another copy of the game holds its draft locked as it writes it, until it is killed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const std::string live = folder / "Doc.txt.draft-Live01";
    ChildProcess writer([&] {
        const int draft = open(live.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        // The byte is sent only after the lock is held, so the test cannot write while the draft
        // still looks abandoned. The system drops the lock when the process dies.
        if (draft < 0 || flock(draft, LOCK_EX) != 0 || ::write(ready[1], "+", 1) != 1)
            throw std::runtime_error("cannot hold a draft");
        pause();
    });
    // Leaves the child with the only writing end, so its early death ends the read below instead
    // of blocking it.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    close(ready[0]);
    // As writers that were killed leave them: empty, or cut short, and locked by no one.
    folder.write("Doc.txt.draft-Dead01", "");
    folder.write("Doc.txt.draft-Dead02", "Quillan cloud doc");
    folder.write("Doc.txt.backup", "the player's own");
    folder.write("Other.txt.draft-Dead03", "");

    ASSERT_TRUE(cloud.write("Doc", kDocument));
    // The two unlocked drafts of Doc are gone. The locked one stays, as do the backup, which is no
    // draft, and the draft that belongs to another document.
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"Doc.txt", "Doc.txt.backup", "Doc.txt.draft-Live01", "Other.txt.draft-Dead03"}));
    // Killing the writer frees its lock, so the same file now counts as left behind and the next
    // write removes it.
    ASSERT_TRUE(writer.kill());
    ASSERT_TRUE(cloud.write("Doc", kDocument));
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"Doc.txt", "Doc.txt.backup", "Other.txt.draft-Dead03"}));
}

TEST(CloudFolder, CopiesOfTheGameThatWriteADocumentAtOnceEachReplaceIt) {
    constexpr int kWrites = 300;
    const TemporaryFolder folder;
    CloudFolder cloud(folder.path());
    // Each would take the other's drafts for dead ones if a writer did not hold its own locked.
    const auto writeMany = [&cloud](int copy) {
        // The number is captured by value, because the parameter it comes from is gone by the time
        // the child runs this.
        return [&cloud, copy] {
            for (int write = 0; write < kWrites; ++write)
                if (!cloud.write("Doc", {{"Copy", copy}, {"Write", write}}))
                    throw std::runtime_error("a write failed");
        };
    };
    ChildProcess one(writeMany(1));
    ChildProcess other(writeMany(2));
    // A child succeeds only if all its 300 writes did, since the first failure throws.
    EXPECT_TRUE(one.succeeds());
    EXPECT_TRUE(other.succeeds());
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Doc.txt"});
}

TEST(CloudFolder, WhatCannotBeReadIsAFailureAndNotAMissingDocument) {
    const TemporaryFolder folder;
    CloudFolder cloud(folder.path());
    ASSERT_TRUE(cloud.write("Doc", kDocument));
    const std::string whole = folder.read("Doc.txt");
    // A file of 50 bytes is cut to each length from 0 to 48. The cut that loses just the last byte
    // is not tried.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        folder.write("Doc.txt", whole.substr(0, length));
        EXPECT_EQ(cloud.read("Doc").outcome, Outcome::Failed) << "cut at " << length;
    }
    // Turns the value of GameCoin from 120 into 12x, which leaves the length as it was, so the
    // number itself has to be checked.
    folder.write("Doc.txt", std::string(whole).replace(whole.find("120"), 3, "12x"));
    EXPECT_EQ(cloud.read("Doc").outcome, Outcome::Failed);

    fs::create_directory(folder / "Folder.txt");
    EXPECT_EQ(cloud.read("Folder").outcome, Outcome::Failed);
    EXPECT_FALSE(cloud.write("Folder", kDocument));
    // Neither is a link replaced by a file, nor what it leads to unless that is one.
    ASSERT_EQ(mkfifo((folder / "Fifo").c_str(), 0600), 0);
    fs::create_symlink("Fifo", folder / "ToFifo.txt");
    // Leads to itself, so following it never arrives at a file.
    fs::create_symlink("Loop.txt", folder / "Loop.txt");
    EXPECT_FALSE(cloud.write("ToFifo", kDocument));
    EXPECT_FALSE(cloud.write("Loop", kDocument));
    EXPECT_TRUE(fs::is_fifo(folder / "Fifo") && fs::is_symlink(folder / "ToFifo.txt"));
    // A file stands where the folder should be, which counts as a failure and not as a missing
    // document.
    EXPECT_EQ(CloudFolder(folder / "Doc.txt").read("Doc").outcome, Outcome::Failed);
    // The name would climb out of the folder, so it is refused.
    EXPECT_FALSE(CloudFolder(folder / "inner").write("../Escaped", kDocument));
}

TEST(CloudFolder, ReadsOnlyARegularFileOfNoMoreThanADocumentCanHold) {
    // Reading never waits, so a read that takes longer has hung.
    constexpr unsigned kHangSeconds = 3;
    const TemporaryFolder folder;
    CloudFolder cloud(folder.path());
    ASSERT_TRUE(cloud.write("Good", kDocument));
    ASSERT_TRUE(cloud.write("Short", {{"K", 1}}));
    // Short.txt holds a key of one letter, so its size less 1 is what a document takes besides the
    // key. If it had 30 bytes, 29 would be that share, and a key of the bound less 29 letters
    // fills a document exactly to the bound.
    const std::string longest(CloudFolder::kLargestDocument - (folder.read("Short.txt").size() - 1), 'K');
    ASSERT_TRUE(cloud.write("Largest", {{longest, 1}}));
    // Writing does not apply the bound, so this succeeds, and the limit is met on reading.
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
        // Name and warning are copied into strings, which the joining and the test for emptiness
        // below need.
        const auto readsAsExpected = [&, name = std::string(name), warning = std::string(warning)] {
            testing::internal::CaptureStderr();
            const CloudRead read = cloud.read(name);
            const std::string warned = testing::internal::GetCapturedStderr();
            if (read.outcome != expected.outcome || read.document != expected.document)
                throw std::runtime_error("read otherwise");
            // A document that is read must bring no warning at all. One that is passed over must
            // bring its name and reason, such as "Fifo.txt: it is not a regular file".
            if (warning.empty() ? !warned.empty() : warned.find(name + ".txt: it is " + warning) == std::string::npos)
                throw std::runtime_error("warned otherwise: " + warned);
        };
        // Run in a child with a limit of 3 seconds, so that a read that hangs fails its own row
        // and does not stop the whole run.
        EXPECT_TRUE(ChildProcess(readsAsExpected, kHangSeconds).succeeds()) << name;
    }
}

TEST(DesktopShell, ADamagedDocumentIsLeftAsItIs) {
    const TemporaryFolder save;
    fs::create_directory(save / "cloud");
    save.write("cloud/GlobalData.txt", "damaged");
    const HeldFolder held = reachFolder(save.path(), false);
    const DesktopShell desktop(&held, "");

    demoClass::signIn();
    runFrames();
    // If the failed read were taken for a missing document, this save would write over the damaged
    // file and lose what might still be recovered from it.
    DataSave::SaveGlobalData();
    EXPECT_TRUE(isDataRecoverFail);
    EXPECT_EQ(save.read("cloud/GlobalData.txt"), "damaged");
}

TEST(DesktopShell, NothingStandsInThePlayersWay) {
    const DesktopShell desktop(nullptr, "");
    EXPECT_TRUE(demoClass::CheckInternetConnection());
    EXPECT_FALSE(demoClass::downloadAllTruck(true) || demoClass::isNewVersionOfAppInstalled());

    requestVideo(VideoPurpose::VideoForHeart);
    // The reward is taken only after a frame has passed since the request.
    director().step();
    EXPECT_TRUE(takeVideoReward(VideoPurpose::VideoForHeart));

    EXPECT_FALSE(desktop.wantsToLeave());
    // Called for its effect and not its result: it is the one call between the two checks, so it
    // is what makes the shell want to leave.
    demoClass::getInstance();
    EXPECT_TRUE(desktop.wantsToLeave());
}

TEST(SystemOpener, PassesAWebAddressAsOneUntouchedArgument) {
    const TemporaryFolder folder;
    // Stands in for the system's opener and appends each argument in brackets to a file beside
    // itself. An address split in two would show up as "[a][b]".
    folder.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"${0%/*}/opened\"\n");
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    setenv("PATH", folder.path().c_str(), 1);

    const std::string address = "https://example.org/?a=1&b=$(echo x) 'y'; echo z";
    // Neither this option nor the file address after it may reach the opener. Either would leave
    // its own brackets in the file and break the comparison at the end.
    openWithSystem("--help");
    openWithSystem("file:///bin/true");
    openWithSystem(address);
    // The opener runs as a separate program and may finish after the call returns, so its file is
    // polled for up to 3000 times 10 milliseconds, or 30 seconds.
    for (int tries = 0; tries < 3000 && folder.read("opened").empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(folder.read("opened"), '[' + address + ']');
}

} // namespace
} // namespace quillan
