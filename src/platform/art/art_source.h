#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillan {

/// One art table, by its path under assets/art.
struct ArtSource {
    std::string path;
    std::string text;
};

/// The tables built into the program.
std::vector<ArtSource> embeddedArt();
/// The built-in "MultiLanguage.plist", or nothing.
std::string_view embeddedTranslations();

} // namespace quillan
