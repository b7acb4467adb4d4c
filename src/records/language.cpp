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
        for (const int language : {LanguageID, kEnglish})
            if (language >= 0 && language < count && !texts[language].empty())
                return texts[language];
    }
    return std::string(key);
}

} // namespace quillan
