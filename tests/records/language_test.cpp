/*
 * Fills the translation table by hand and checks which text a language number picks, and how
 * numbers are put into it.
 */
#include "records/language.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillan {
namespace {

TEST(Language, FallsBackToEnglishAndThenToTheKey) {
    towerPositions["LOADING"] = {"Loading", "Chargement", ""};
    towerPositions["Play"] = {};
    // Entry 0 is English. Numbers 3 and 31 lie past the end of the list and -1 before it, and they
    // fall back to entry 0.
    const std::pair<int, const char*> cases[] = {{0, "Loading"}, {1, "Chargement"}, {2, "Loading"},
                                                 {3, "Loading"}, {-1, "Loading"},   {31, "Loading"}};
    for (const auto& [language, text] : cases) {
        LanguageID = language;
        EXPECT_EQ(MultiLanguage("LOADING"), text) << language;
        EXPECT_EQ(MultiLanguage("Play"), "Play");
        EXPECT_EQ(MultiLanguage("Quit"), "Quit");
    }
}

TEST(Language, NumbersGoIntoATranslationWhateverItHolds) {
    towerPositions["Lv. %d - %d"] = {"Lv. %d - %d", "%s%n %d"};
    EXPECT_EQ(translateWithNumbers("Lv. %d - %d", {51, 100}), "Lv. 51 - 100");
    LanguageID = 1;
    // The first number takes the one %d, the second has no place and is dropped, and the other
    // specifiers stay plain text.
    EXPECT_EQ(translateWithNumbers("Lv. %d - %d", {51, 100}), "%s%n 51");
}

} // namespace
} // namespace quillan
