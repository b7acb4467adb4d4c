#pragma once

#include <string>

// What differs from one publisher of the game to the next. It is read from "Publisher.plist", found through the search
// paths, whose keys are the names of `Page` and "SheetKey" and whose values are arrays of texts. The game ships without
// that file, so every setting is empty.

namespace quillan {

enum class Page {
    Store,
    Developer,
    Facebook,
    Twitter,
    YouTube,
    Privacy,
    Terms,
    CommunityChat,
    /// A "mailto:" address.
    SupportMail,
    /// Five entries: the store pages of the maker's other games.
    OtherGames,
    /// One entry per restaurant, in truck order.
    PreviewVideos,
};

/// At launch, before anything below: reads the file. The settings hold until the next call.
void readPublisherSettings();

/// `entry` counts from 0.
std::string pageAddress(Page page, int entry = 0);
/// A page without an address opens nothing.
void openPage(Page page, int entry = 0);

/// At launch: hands the engine the key of the compressed sprite sheets, four parts of eight hexadecimal digits.
void applySheetKey();

} // namespace quillan
