/*
 * Checks that the settings table is read once, kept, and then used to open pages and to hand over
 * the sheet key. The fixture supplies the table in place of a file and records the key it is
 * given, so readPublisherSettings has to run again after each change to the table.
 */
#include "core/publisher_settings.h"

#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/url_opener.h"

namespace quillan {
namespace {

class PublisherSettings : public testing::Test, Files, Assets {
protected:
    PublisherSettings() {
        setFiles(this);
        setAssets(this);
    }

    ~PublisherSettings() override {
        setFiles(nullptr);
        setAssets(nullptr);
    }

    StringMap<std::vector<std::string>> table;
    std::optional<SheetKey> key;
    int reads = 0;

private:
    StringMap<std::vector<std::string>> readTextTable(std::string_view) override {
        ++reads;
        return table;
    }
    void setSheetKey(const SheetKey& given) override { key = given; }
};

TEST_F(PublisherSettings, OnlyPagesWithAnAddressOpen) {
    std::vector<std::string> opened;
    setUrlOpener([&](std::string_view address) { opened.emplace_back(address); });
    table = {{"Terms", {"https://example.org/terms"}}, {"OtherGames", {"", "https://example.org/second"}}};
    readPublisherSettings();

    openPage(Page::Privacy);
    openPage(Page::Terms);
    // Only entry 1 holds an address: entry 0 is empty, and -1 and 2 to 4 lie outside the list.
    // None of those may reach the opener.
    for (int entry = -1; entry < 5; ++entry)
        openPage(Page::OtherGames, entry);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms", "https://example.org/second"));
}

TEST_F(PublisherSettings, TheSheetKeyIsHandedOverWholeOrNotAtAll) {
    // No parts, too few, a part with a stray letter after its digit, and one of nine hex digits,
    // which exceeds 32 bits.
    for (const std::vector<std::string>& parts :
         {std::vector<std::string>{}, {"1", "2", "3"}, {"1", "2", "3", "4x"}, {"1", "2", "3", "100000000"}}) {
        table["SheetKey"] = parts;
        readPublisherSettings();
        applySheetKey();
        EXPECT_FALSE(key);
    }
    // Parts are read as hexadecimal in either case, with leading zeros allowed: 0000002a is 42.
    table["SheetKey"] = {"1", "0000002a", "3", "FFFFFFFF"};
    readPublisherSettings();
    applySheetKey();
    EXPECT_EQ(key, (SheetKey{1, 42, 3, 0xFFFFFFFF}));
}

TEST_F(PublisherSettings, TheFileIsReadOnceAndNotAtEveryLookUp) {
    table = {{"PreviewVideos", {"first", "second"}}, {"SheetKey", {"1", "2", "3", "4"}}};
    readPublisherSettings();
    // With the source emptied, the lookups below can succeed only from what was kept at the first
    // read.
    table.clear();
    applySheetKey();
    for (int truck = 0; truck < 27; ++truck)
        pageAddress(Page::PreviewVideos, truck);
    EXPECT_EQ(pageAddress(Page::PreviewVideos, 1), "second");
    EXPECT_EQ(key, (SheetKey{1, 2, 3, 4}));
    EXPECT_EQ(reads, 1);
}

} // namespace
} // namespace quillan
