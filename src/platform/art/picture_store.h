#pragma once

#include <deque>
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
    Bitmap render(const Picture& picture, float scale, Fonts& fonts) const;

private:
    const Picture* load(std::string_view name);

    const ArtTables& tables_;
    std::deque<Picture> pictures_;
    StringMap<const Picture*> byName_;
    /// An image file is kept as its bytes.
    std::unordered_map<const Picture*, std::variant<Drawing, std::string>> sources_;
};

} // namespace quillan::art
