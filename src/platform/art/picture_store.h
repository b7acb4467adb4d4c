#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "engine/assets.h"
#include "platform/art/painter.h"

namespace quillan::art {

/// Keeps the pictures that have been asked for, each with what its pixels are made from.
class PictureStore {
public:
    explicit PictureStore(const ArtTables& tables) : tables_(tables) {}

    /// From a file, or else from its row; null when it has neither.
    const Picture* find(std::string_view name);
    /// Like `find`, for a name that a table gives.
    const Picture* require(std::string_view name, const Command& by);
    /// Adds a picture that has no row of its own, such as a figure's arm.
    const Picture* add(std::string name, Drawing drawing);
    /// An image file is decoded here, when it is first drawn; one whose pixels fail is drawn as its row would be, in
    /// its own box, from then on.
    Bitmap render(const Picture& picture, float scale, Fonts& fonts);

private:
    const Picture* load(std::string_view name);
    std::optional<Drawing> builtIn(std::string_view name) const;

    const ArtTables& tables_;
    std::deque<Picture> pictures_;
    StringMap<const Picture*> byName_;
    /// An image file is kept as its bytes, of which only the header has been read.
    std::unordered_map<const Picture*, std::variant<Drawing, std::string>> sources_;
};

} // namespace quillan::art
