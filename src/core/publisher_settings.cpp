/*
 * Loads a table of text lists into memory and answers from it. Addresses are looked up by page and
 * entry, and the sheet key is parsed and passed to the engine. A missing key or entry gives an
 * empty result instead of an error. The other functions look only at the loaded table, so
 * readPublisherSettings must run before them.
 */
#include "core/publisher_settings.h"

#include <charconv>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/url_opener.h"

namespace quillan {
namespace {

// Indexed by the value of Page, so the order must follow the enum. The assertion below notices a
// differing count, but not two names swapped.
constexpr const char* kPageKeys[] = {
    "Store", "Developer",     "Facebook",    "Twitter",    "YouTube",       "Privacy",
    "Terms", "CommunityChat", "SupportMail", "OtherGames", "PreviewVideos",
};
static_assert(std::ssize(kPageKeys) == static_cast<int>(Page::PreviewVideos) + 1);

/// Read once: the world map alone asks for two addresses per restaurant, and the file may be large.
StringMap<std::vector<std::string>> settings;

const std::vector<std::string>& setting(std::string_view key) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::string> kNone;
    const auto found = settings.find(key);
    return found == settings.end() ? kNone : found->second;
}

// Succeeds only if the whole text is one number that fits. "12G4" stops at the G and fails, and so
// do an empty text, a "0x" prefix and nine significant digits.
bool parseHex(const std::string& text, std::uint32_t& value) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, 16);
    return error == std::errc{} && end == last;
}

} // namespace

void readPublisherSettings() {
    settings = files().readTextTable("Publisher.plist");
}

std::string pageAddress(Page page, int entry) {
    const std::vector<std::string>& addresses = setting(kPageKeys[static_cast<int>(page)]);
    return entry >= 0 && entry < std::ssize(addresses) ? addresses[entry] : std::string();
}

void openPage(Page page, int entry) {
    openUrl(pageAddress(page, entry));
}

void applySheetKey() {
    const std::vector<std::string>& parts = setting("SheetKey");
    // Having no key is a normal case, so it passes without a warning.
    if (parts.empty())
        return;
    SheetKey key{};
    // The count is compared first because the loop indexes the parts by the key's size. One bad
    // part rejects the whole key.
    bool valid = parts.size() == key.size();
    for (std::size_t index = 0; valid && index < key.size(); ++index)
        valid = parseHex(parts[index], key[index]);
    if (valid)
        assets().setSheetKey(key);
    else
        logWarning("SheetKey is ignored: it must be four hexadecimal numbers of 32 bits");
}

} // namespace quillan
