/*
 * Checks that a save survives sudden death. A child process plays without end on a folder while
 * the parent kills it at a random moment, reads the folder and compares it with what the child
 * last reported. The report lies in shared memory, where `WitnessedSave` notes a fingerprint
 * before and after each write. The surviving frame then becomes the starting point of the next
 * life.
 */
#include "support/soak/kills.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <sys/mman.h>
#include <thread>

#include "engine/format.h"
#include "engine/random.h"
#include "platform/storage/save_folder.h"
#include "records/progress.h"
#include "support/child_process.h"
#include "support/soak/player.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

using namespace std::chrono_literals;

constexpr int kLongestLifeMicroseconds = 700'000;
constexpr int kLongestStartMilliseconds = 60'000;

/// What the doomed process tells its killer, in memory that they share.
struct Testimony {
    // Set once the launch is through, so that the random lifetime is counted from there and not
    // from the start of the process.
    std::atomic<bool> hasStarted;
    /// Fingerprints of the whole save.
    std::atomic<std::size_t> written, beingWritten;
    /// As the game showed them when a level began.
    std::atomic<int> stars;
};

std::size_t fingerprintOf(const std::string& key, const StoredValue& value) {
    return std::hash<std::string>{}(key + '=' + std::to_string(std::hash<StoredValue>{}(value)));
}

// Adds up the entries, so their order does not matter and an empty save gives 0. Unsigned sums
// wrap around without harm, which lets `WitnessedSave` swap a single entry by subtracting its old
// hash and adding the new one.
std::size_t fingerprintOf(const StoredValues& values) {
    std::size_t sum = 0;
    for (const auto& [key, value] : values)
        sum += fingerprintOf(key, value);
    return sum;
}

// Wraps the real save folder and keeps a full copy of its values, because `save` receives only the
// changes while the fingerprints cover everything.
class WitnessedSave : public StoreBackend {
public:
    WitnessedSave(const std::string& folder, Testimony& testimony)
        : save_(openSaveFolder(folder)), values_(save_->load()), testimony_(testimony) {}

    StoredValues load() override { return values_; }
    bool save(const StoredValues& changes) override {
        // This must be the fingerprint of `values_` as loaded. It holds in the first life, where
        // an empty folder matches the zeroed memory, and later because the parent stores what it
        // found.
        std::size_t fingerprint = testimony_.written;
        for (const auto& [key, value] : changes) {
            if (const auto old = values_.find(key); old != values_.end())
                fingerprint -= fingerprintOf(key, old->second);
            fingerprint += fingerprintOf(key, value);
            values_.insert_or_assign(key, value);
        }
        // Announced before the write and confirmed after it. A kill in between may leave either
        // frame on disk, and the parent accepts both.
        testimony_.beingWritten = fingerprint;
        if (!save_->save(changes))
            throw std::runtime_error("a frame could not be saved");
        testimony_.written = fingerprint;
        return true;
    }

private:
    std::unique_ptr<StoreBackend> save_;
    StoredValues values_;
    Testimony& testimony_;
};

[[noreturn]] void playForEver(const std::string& folder, Testimony& testimony, std::uint64_t seed) {
    Game game({.seed = seed});
    store().open(std::make_unique<WitnessedSave>(folder, testimony));
    game.launch();
    testimony.hasStarted = true;
    // In the first life `stars` is 0. Later it holds the total noted after the last finished
    // level, below which a restart must not fall.
    if (!game.waitForScreen("MainScreenNew") || getTotalStarOfAllCountry() < testimony.stars)
        throw std::runtime_error("the game does not start with the stars that it had");
    for (Player player(game);; testimony.stars = getTotalStarOfAllCountry())
        player.playNextLevel();
}

/// From a copy, so that it is the game itself which meets the folder as the kill left it.
StoredValues readSave(const TemporaryFolder& folder) {
    const TemporaryFolder copy;
    // In SQLite's write-ahead mode, committed frames may still be in the -wal file alone, so the
    // database without it could look older than it is.
    for (const char* file : {"save.db", "save.db-wal"})
        copy.write(file, folder.read(file));
    return openSaveFolder(copy.path(), [](std::string_view message) { throw std::runtime_error(std::string(message)); })
        ->load();
}

bool isOwedGoods(const StoredValues::value_type& entry) {
    return (entry.first.starts_with("OwedGame") || entry.first == "OwedStars") && entry.second != StoredValue(0);
}

} // namespace

KillReport playUnderKills(int kills, std::uint64_t seed) {
    // Mapped as shared before any child starts, so that the child's writes reach the parent and
    // outlast the kill.
    void* shared = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Testimony& testimony = *new (shared) Testimony{};
    const TemporaryFolder folder;
    Random random(seed);
    KillReport report;
    for (int kill = 1; kill <= kills; ++kill) {
        testimony.hasStarted = false;
        ChildProcess process([&] { playForEver(folder.path(), testimony, seed + kill); });
        // Polls about once a millisecond, which makes the limit roughly a minute.
        for (int waited = 0; !testimony.hasStarted && waited < kLongestStartMilliseconds; ++waited)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(random.below(kLongestLifeMicroseconds) * 1us);
        if (!process.kill() || !testimony.hasStarted)
            throw std::runtime_error(format("the game did not live until kill %d", kill));

        const StoredValues found = readSave(folder);
        const std::size_t fingerprint = fingerprintOf(found);
        // With A written and B under way, the folder must hold A or B; a mixture of the two
        // matches neither.
        if (fingerprint != testimony.written && fingerprint != testimony.beingWritten)
            throw std::runtime_error(format("kill %d left a save that is not the last frame's", kill));
        report.duringSave += testimony.written != testimony.beingWritten;
        report.withGoodsOwed += std::ranges::any_of(found, isOwedGoods);
        // Both are set to the frame that survived. If the kill struck during B and A was found,
        // the next life must count on from A.
        testimony.written = testimony.beingWritten = fingerprint;
    }
    report.stars = testimony.stars;
    munmap(shared, sizeof(Testimony));
    return report;
}

} // namespace quillan
