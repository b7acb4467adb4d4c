/*
 * Checks the embedded translation table entry by entry, then plays through the menus to see that a
 * language picked in the settings takes effect on the following screens.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store.h"
#include "platform/art/art_source.h"
#include "platform/art/fonts.h"
#include "platform/storage/property_list.h"
#include "records/language.h"
#include "support/game.h"

namespace quillan {
namespace {

TEST(Translations, EveryEntryHasALegibleTextInEveryLanguage) {
    const TextTable table = parseTextTable(embeddedTranslations()).value();
    ASSERT_FALSE(table.empty());
    art::Fonts fonts;
    // Guards the check below: if covers accepted any text at all, the legibility test would prove
    // nothing.
    ASSERT_FALSE(fonts.covers("寿司"));
    for (const auto& [key, texts] : table) {
        ASSERT_THAT(texts, testing::SizeIs(kLanguageCount)) << key;
        EXPECT_EQ(texts[kEnglish], key);
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_TRUE(fonts.covers(text)) << text;
            // Compares only the number of percent signs, so a translation that drops a placeholder
            // fails but one that changes its type does not.
            EXPECT_EQ(std::ranges::count(text, '%'), std::ranges::count(key, '%')) << text;
        }
    }
}

TEST(Translations, TheChosenLanguageShowsFromTheMainMenuOn) {
    Game game;
    const auto press = [&game](std::string_view name) {
        // A failed ASSERT leaves only this lambda, so the test goes on to the next press.
        ASSERT_TRUE(game.waitUntilShown(name)) << name;
        game.wait(2);
        game.tap(name);
    };
    game.launch();
    ASSERT_TRUE(game.waitForScreen("MainScreenNew"));
    store().setBool("isFirstTimeRedirectPlay", true);
    press("PLAY");
    press("NewUI_TP_SP_OpenBTN.png");
    press("NewUI_TP_SP_BTN_3.png");
    press("LSName_7.png");

    press("ИГРАТЬ");
    EXPECT_TRUE(game.waitUntilShown("1. США"));
    EXPECT_TRUE(game.shows("Ур. 1 - 50"));
    press("Задания");
    EXPECT_TRUE(game.waitUntilShown("Новые задания через"));
}

} // namespace
} // namespace quillan
