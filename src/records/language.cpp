/*
 * Looks up texts by key in towerPositions, where each entry lists its translations by language
 * number. SetMultilanguage only stores the choice; lookups read LanguageID.
 */
#include "records/language.h"

#include <algorithm>

#include "engine/store.h"

namespace quillan {

StringMap<std::vector<std::string>> towerPositions;

void SetMultilanguage(int language) {
    store().setInt("LanguageID", language);
    store().flush();
}

std::string MultiLanguage(std::string_view key) {
    if (const auto entry = towerPositions.find(key); entry != towerPositions.end()) {
        const std::vector<std::string>& texts = entry->second;
        const int count = std::min(static_cast<int>(texts.size()), kLanguageCount);
        // An empty or absent translation falls through to English, and then to the key itself.
        for (const int language : {LanguageID, kEnglish})
            if (language >= 0 && language < count && !texts[language].empty())
                return texts[language];
    }
    return std::string(key);
}

std::string translateWithNumbers(std::string_view key, std::initializer_list<int> numbers) {
    constexpr std::string_view kPlaceholder = "%d";
    std::string text = MultiLanguage(key);
    // Each number fills the first %d left, so 3 and 5 turn "%d of %d" into "3 of 5". Surplus
    // numbers are dropped and surplus placeholders stay.
    for (const int number : numbers)
        if (const auto at = text.find(kPlaceholder); at != std::string::npos)
            text.replace(at, kPlaceholder.size(), std::to_string(number));
    return text;
}

} // namespace quillan
