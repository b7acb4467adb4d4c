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
    /// The pixels that `render` draws a picture with at about `scale` pixels per point: an image file has its own, at
    /// any scale. None for a blank picture.
    PixelSize pixelsOf(const Picture& picture, float scale) const;
    /// Into rows of the size that `pixelsOf` gives at `scale`; false when it draws nothing there. An image file is read
    /// and decoded here, whenever it is drawn anew. One whose pixels fail is its row from then on, stretched to its
    /// box: painted at the row's own size, which may be far smaller and is far quicker, and so it draws nothing in rows
    /// of another size. One whose decoding was stopped is left as it was.
    bool render(const Picture& picture, float scale, const RgbaRows& into, Fonts& fonts);

private:
    /// A picture of a file whose header alone has been read: it holds no bytes, and is read again when it is drawn.
    struct ImageFile {
        /// What is drawn in its place once its pixels have failed.
        std::optional<Drawing> standIn;
    };

    const Picture* load(std::string_view name);
    /// Null for a blank picture, and for an image file that has not failed.
    const Drawing* drawingOf(const Picture& picture) const;
    std::optional<Drawing> builtIn(std::string_view name) const;
    bool decode(const Picture& picture, const RgbaRows& into);

    const ArtTables& tables_;
    std::deque<Picture> pictures_;
    StringMap<const Picture*> byName_;
    std::unordered_map<const Picture*, std::variant<Drawing, ImageFile>> sources_;
};

} // namespace quillan::art
