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

private:
    StringMap<std::vector<std::string>> readTextTable(std::string_view) override { return table; }
    void setSheetKey(const SheetKey& given) override { key = given; }
};

TEST_F(PublisherSettings, OnlyPagesWithAnAddressOpen) {
    std::vector<std::string> opened;
    setUrlOpener([&](std::string_view address) { opened.emplace_back(address); });
    table = {{"Terms", {"https://example.org/terms"}}, {"OtherGames", {"", "https://example.org/second"}}};

    openPage(Page::Privacy);
    openPage(Page::Terms);
    for (int entry = -1; entry < 5; ++entry)
        openPage(Page::OtherGames, entry);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms", "https://example.org/second"));
}

TEST_F(PublisherSettings, TheSheetKeyIsHandedOverWholeOrNotAtAll) {
    for (const std::vector<std::string>& parts :
         {std::vector<std::string>{}, {"1", "2", "3"}, {"1", "2", "3", "4x"}, {"1", "2", "3", "100000000"}}) {
        table["SheetKey"] = parts;
        applySheetKey();
        EXPECT_FALSE(key);
    }
    table["SheetKey"] = {"1", "0000002a", "3", "FFFFFFFF"};
    applySheetKey();
    EXPECT_EQ(key, (SheetKey{1, 42, 3, 0xFFFFFFFF}));
}

} // namespace
} // namespace quillan
