/*
 * Looks pictures up by name and makes their pixels on demand, from an image file or from a drawing
 * in the tables. Looking up an image file reads only its size; its pixels are decoded when it is
 * rendered. If that fails, the table's drawing takes over, or the picture loses its source and
 * draws nothing. Callers and `sources_` both hold pointers to pictures, which stay valid because a
 * deque does not move its elements as it grows at the end.
 */
#include "platform/art/picture_store.h"

#include "engine/files.h"
#include "engine/log.h"
#include "platform/art/image_file.h"

namespace quillan::art {
namespace {

/// The largest texture that any graphics card takes.
constexpr float kMostPixelsASide = 4096;
constexpr int kMostPixelsInABand = 70'000;

// At least one pixel, however small the picture or the scale.
int pixelsFor(float points, float scale) {
    return static_cast<int>(std::clamp(std::round(points * scale), 1.f, kMostPixelsASide));
}

/// A band at a time, from the top: whole, the layers of a backdrop would take tens of megabytes of fresh memory.
void paintInBands(const Drawing& drawing, const RgbaRows& into, Fonts& fonts) {
    const Size box = drawing.scope.box;
    // Each axis has its own scale, since width and height were rounded separately.
    const Affine toPixels{.a = into.width / box.width, .d = into.height / box.height};
    const PixelRect pixels{0, 0, into.width, into.height};
    // 1000 pixels across give bands of 70 rows. Even 4096 across leaves 17, so the loop below
    // always moves on.
    const int rows = kMostPixelsInABand / pixels.width();
    // Heights count upwards while the rows of `into` start at the top, hence `pixels.top - top`.
    // With 150 rows and bands of 70, the bands are 150 to 80, 80 to 10, and 10 to 0, the last one
    // cut off by `within`.
    for (int top = pixels.top; top > pixels.bottom; top -= rows) {
        Surface band(PixelRect{pixels.left, top - rows, pixels.right, top}.within(pixels));
        band.touch(band.limits());
        drawing.paint(band, toPixels, fonts);
        band.copyTo({into.row(pixels.top - top), into.stride, into.width, band.limits().height()});
    }
}

bool drawsNothing(const Drawing& drawing) {
    return drawing.layers.trimmed().text.empty();
}

void warnUnreadable(std::string_view name, const std::string& fault) {
    logWarning("cannot read the image " + std::string(name) + "; using the built-in one" +
               (fault.empty() ? "" : ": " + fault));
}

} // namespace

const Picture* PictureStore::find(std::string_view name) {
    if (const auto found = byName_.find(name); found != byName_.end())
        return found->second;
    // Null is kept as well, so a name without a picture is loaded, and warned about, only once.
    return byName_.emplace(name, load(name)).first->second;
}

const Picture* PictureStore::require(std::string_view name, const Command& by) {
    const Picture* picture = find(name);
    if (!picture)
        by.fail("no picture is called " + std::string(name));
    return picture;
}

const Picture* PictureStore::load(std::string_view name) {
    // Neither bytes nor a fault counts as having no such file, and goes on to the table without a
    // warning.
    if (const FileBytes file = files().read(name, kLargestImageFile); !file.bytes.empty() || !file.fault.empty()) {
        if (const std::optional<PixelSize> size = readImageSize(file.bytes)) {
            const Picture* picture = &pictures_.emplace_back(Picture{std::string(name), {size->width, size->height}});
            sources_.emplace(picture, ImageFile{});
            return picture;
        }
        warnUnreadable(name, file.fault);
    }
    std::optional<Drawing> drawing = builtIn(name);
    return drawing ? add(std::string(name), std::move(*drawing)) : nullptr;
}

std::optional<Drawing> PictureStore::builtIn(std::string_view name) const {
    auto match = tables_.findRow(name);
    return match ? std::optional(Drawing::of(tables_, std::move(*match))) : std::nullopt;
}

const Picture* PictureStore::add(std::string name, Drawing drawing) {
    // Both this and the box are read before the drawing is moved into `sources_`. The name is not
    // entered in `byName_` here: that is left to `find`, so a picture added from outside cannot be
    // found by name.
    const bool blank = drawsNothing(drawing);
    const Picture* picture = &pictures_.emplace_back(Picture{std::move(name), drawing.scope.box, blank});
    sources_.emplace(picture, std::move(drawing));
    return picture;
}

const Drawing* PictureStore::drawingOf(const Picture& picture) const {
    const auto source = sources_.find(&picture);
    if (picture.blank || source == sources_.end())
        return nullptr;
    const auto* file = std::get_if<ImageFile>(&source->second);
    return file ? (file->standIn ? &*file->standIn : nullptr) : &std::get<Drawing>(source->second);
}

PixelSize PictureStore::pixelsOf(const Picture& picture, float scale) const {
    if (const Drawing* drawing = drawingOf(picture))
        return {pixelsFor(drawing->scope.box.width, scale), pixelsFor(drawing->scope.box.height, scale)};
    if (picture.blank || !sources_.contains(&picture))
        return {};
    // An image file that has not failed: its size was taken from the file's header, in pixels, so
    // the scale plays no part.
    return {static_cast<int>(picture.size.width), static_cast<int>(picture.size.height)};
}

bool PictureStore::render(const Picture& picture, float scale, const RgbaRows& into, Fonts& fonts) {
    if (const Drawing* drawing = drawingOf(picture)) {
        paintInBands(*drawing, into, fonts);
        return true;
    }
    const auto source = sources_.find(&picture);
    if (picture.blank || source == sources_.end())
        return false;
    if (decode(picture, into))
        return true;
    // Has to come before the fallback below: a stopped decoding says nothing about the file, which
    // would otherwise be given up for good.
    if (decodingStopped())
        return false;
    if (std::optional<Drawing> drawing = builtIn(picture.name); drawing && !drawsNothing(*drawing))
        std::get<ImageFile>(source->second).standIn = std::move(drawing);
    else
        sources_.erase(source);
    // The rows may already be of the size of its row.
    return pixelsOf(picture, scale) == PixelSize{into.width, into.height} && render(picture, scale, into, fonts);
}

/// The file may have changed since its header was read, and then has to be of the same size.
bool PictureStore::decode(const Picture& picture, const RgbaRows& into) {
    // Read afresh for each drawing, since the store keeps no bytes of the file.
    const FileBytes file = files().read(picture.name, kLargestImageFile);
    const bool decoded = decodeImage(file.bytes, into);
    if (!decoded && !decodingStopped())
        warnUnreadable(picture.name, file.fault);
    return decoded;
}

} // namespace quillan::art
