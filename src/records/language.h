#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/string_map.h"

namespace quillan {

inline constexpr int kEnglish = 0;
inline constexpr int kLanguageCount = 31;

inline int LanguageID = kEnglish;

/// The translation table: for each English key, its text in every language. The launch fills it.
extern StringMap<std::vector<std::string>> towerPositions;

/// Stores the choice of language. The caller sets LanguageID.
void SetMultilanguage(int language);
/// The text in the current language; English where the table has none.
std::string MultiLanguage(std::string_view key);
/// The translation with the numbers in place of its "%d"s. The table may be a player's, so it never reaches printf.
std::string translateWithNumbers(std::string_view key, std::initializer_list<int> numbers);

} // namespace quillan
