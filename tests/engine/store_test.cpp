/*
 * Checks a store against a backend that records the transactions it accepts. A value that was set
 * can be read at once, but it reaches the `Disk` only through `endFrame` or `commit`, so the tests
 * judge the store by the list of transactions there.
 */
#include "engine/store.h"

#include <gtest/gtest.h>

namespace quillan {
namespace {

struct Disk {
    std::vector<StoredValues> transactions;
    bool full = false;
};

class RecordingBackend : public StoreBackend {
public:
    explicit RecordingBackend(Disk& disk) : disk_(disk) {}
    StoredValues load() override { return {{"coins", 50}, {"name", std::string("Ada")}}; }
    bool save(const StoredValues& changes) override {
        if (!disk_.full)
            disk_.transactions.push_back(changes);
        return !disk_.full;
    }

private:
    Disk& disk_;
};

// `disk` is declared before `settings` and so is destroyed after it, which keeps the backend's
// reference valid.
struct StoreTest : testing::Test {
    StoreTest() { settings.open(std::make_unique<RecordingBackend>(disk)); }
    Disk disk;
    Store settings;
};

TEST_F(StoreTest, MissingKeysAndOtherTypesReadAsNothing) {
    EXPECT_EQ(settings.getInt("coins"), 50);
    EXPECT_EQ(settings.getInt("name"), 0);
    EXPECT_EQ(settings.getString("coins"), "");
    EXPECT_FALSE(settings.getBool("missing"));
}

TEST_F(StoreTest, AFramesFlushesAreOneTransactionAndNoChangeWritesNothing) {
    settings.setInt("coins", 4);
    settings.flush();
    settings.setInt("oven", 2);
    settings.flush();
    EXPECT_TRUE(disk.transactions.empty());
    settings.endFrame();

    // Setting 4 over 4 is no change, so the list keeps its one transaction with both keys.
    settings.setInt("coins", 4);
    settings.flush();
    settings.endFrame();
    EXPECT_EQ(disk.transactions, (std::vector<StoredValues>{{{"coins", 4}, {"oven", 2}}}));
}

TEST_F(StoreTest, AFailedWriteIsKeptAndTriedAgain) {
    disk.full = true;
    settings.setInt("coins", 4);
    EXPECT_FALSE(settings.commit());
    EXPECT_EQ(settings.getInt("coins"), 4);

    // The retry comes from `endFrame` alone, and must succeed just once.
    disk.full = false;
    for (int frame = 0; frame < 120; ++frame)
        settings.endFrame();
    EXPECT_EQ(disk.transactions, (std::vector<StoredValues>{{{"coins", 4}}}));
}

} // namespace
} // namespace quillan
