#include "platform/art/picture_store.h"

#include "engine/files.h"
#include "engine/log.h"
#include "platform/art/image_file.h"

namespace quillan::art {
namespace {

/// The largest texture that any graphics card takes.
constexpr float kMostPixelsASide = 4096;
constexpr int kMostPixelsInABand = 70'000;

int pixelsFor(float points, float scale) {
    return static_cast<int>(std::clamp(std::round(points * scale), 1.f, kMostPixelsASide));
}

/// A band at a time, from the top: whole, the layers of a backdrop would take tens of megabytes of fresh memory.
Bitmap paintInBands(const Drawing& drawing, PixelRect pixels, const Affine& toPixels, Fonts& fonts) {
    Bitmap bitmap{pixels.width(), pixels.height()};
    bitmap.rgba.reserve(pixels.area() * sizeof(Color));
    const int rows = kMostPixelsInABand / pixels.width();
    for (int top = pixels.top; top > pixels.bottom; top -= rows) {
        Surface band(PixelRect{pixels.left, top - rows, pixels.right, top}.within(pixels));
        band.touch(band.limits());
        drawing.paint(band, toPixels, fonts);
        const Bitmap painted = band.toBitmap();
        bitmap.rgba.insert(bitmap.rgba.end(), painted.rgba.begin(), painted.rgba.end());
    }
    return bitmap;
}

bool drawsNothing(const Drawing& drawing) {
    return drawing.layers.trimmed().text.empty();
}

void warnUnreadable(std::string_view name) {
    logWarning("cannot read the image " + std::string(name) + "; using the built-in one");
}

} // namespace

const Picture* PictureStore::find(std::string_view name) {
    if (const auto found = byName_.find(name); found != byName_.end())
        return found->second;
    return byName_.emplace(name, load(name)).first->second;
}

const Picture* PictureStore::require(std::string_view name, const Command& by) {
    const Picture* picture = find(name);
    if (!picture)
        by.fail("no picture is called " + std::string(name));
    return picture;
}

const Picture* PictureStore::load(std::string_view name) {
    if (std::string bytes = files().read(name, kLargestImageFile).bytes; !bytes.empty()) {
        if (const std::optional<ImageSize> size = readImageSize(bytes)) {
            const Picture* picture = &pictures_.emplace_back(Picture{std::string(name), {size->width, size->height}});
            sources_.emplace(picture, std::move(bytes));
            return picture;
        }
        warnUnreadable(name);
    }
    std::optional<Drawing> drawing = builtIn(name);
    return drawing ? add(std::string(name), std::move(*drawing)) : nullptr;
}

std::optional<Drawing> PictureStore::builtIn(std::string_view name) const {
    auto match = tables_.findRow(name);
    return match ? std::optional(Drawing::of(tables_, std::move(*match))) : std::nullopt;
}

const Picture* PictureStore::add(std::string name, Drawing drawing) {
    const bool blank = drawsNothing(drawing);
    const Picture* picture = &pictures_.emplace_back(Picture{std::move(name), drawing.scope.box, blank});
    sources_.emplace(picture, std::move(drawing));
    return picture;
}

Bitmap PictureStore::render(const Picture& picture, float scale, Fonts& fonts) {
    const auto source = sources_.find(&picture);
    if (picture.blank || source == sources_.end())
        return {};
    if (const auto* bytes = std::get_if<std::string>(&source->second)) {
        if (Bitmap bitmap = decodeImage(*bytes); !bitmap.isEmpty())
            return bitmap;
        warnUnreadable(picture.name);
        std::optional<Drawing> drawing = builtIn(picture.name);
        if (!drawing || drawsNothing(*drawing)) {
            sources_.erase(source);
            return {};
        }
        source->second = std::move(*drawing);
    }

    const Drawing& drawing = std::get<Drawing>(source->second);
    const Size size = picture.size, box = drawing.scope.box;
    const PixelRect pixels{0, 0, pixelsFor(size.width, scale), pixelsFor(size.height, scale)};
    const Affine toPixels{.a = pixels.width() / box.width, .d = pixels.height() / box.height};
    return paintInBands(drawing, pixels, toPixels, fonts);
}

} // namespace quillan::art
