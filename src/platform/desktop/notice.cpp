/*
 * Shows a message as a centred label on a coloured strip, and starts the count of frames that
 * `expiresAfter` runs down.
 */
#include "platform/desktop/notice.h"

#include <cctype>

#include "engine/director.h"
#include "engine/label.h"

namespace quillan {
namespace {

constexpr int kSecondsShown = 15;
constexpr Size kBanner{kScreen.width, 84};
constexpr Size kTextBox{kBanner.width - 60, kBanner.height - 16};
constexpr Color kBannerColor{120, 28, 28, 235};
constexpr float kFontSize = 24;

} // namespace

std::string asSentence(std::string text) {
    // Of an empty string, `text[0]` is the terminating null, which `toupper` gives back unchanged.
    // The inner cast is needed because `toupper` takes no negative `char`.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

Notice::Notice(std::string_view message)
    : ColorLayer(kBannerColor, kBanner), framesLeft_(kSecondsShown * kFramesPerSecond) {
    setPosition({0, kScreen.height - kBanner.height});
    add<Label>({.at = centre()}, asSentence(std::string(message)), "Arial Rounded MT Bold", kFontSize, kTextBox)
        ->setAlignment(HAlign::Centre, VAlign::Centre);
}

} // namespace quillan
