/*
 * Draws named art into one bitmap, as a grid of cells with a label under each, and uses the game's
 * own director to set figures and particles in motion. `drawContactSheet` turns the names into
 * cells and sizes the canvas; `drawCell` then stages, advances and draws them one at a time. The
 * art serves as the global assets for the length of the call, so two calls must not overlap. The y
 * axis points up, so the first row has the highest y.
 */
#include "sheet/contact_sheet.h"

#include "engine/director.h"
#include "engine/format.h"
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "platform/art/asset_kind.h"
#include "platform/art/mipmap.h"
#include "platform/art/shape.h"

namespace quillan {
namespace {

using art::Rgba;

constexpr int kSheetWidth = 1600;
constexpr int kLabelHeight = 20;
constexpr float kMargin = 5;
constexpr float kLargestZoom = 1.5f;
constexpr Rgba kPaper{0.56f, 0.66f, 0.70f, 1};

// An empty `animation` stands for the thing as it is, without a chosen pose; only figures get
// cells with one.
struct Cell {
    std::string name;
    std::string animation;
};

/// Just enough of a canvas for figures and particles.
class SheetCanvas : public Canvas {
public:
    SheetCanvas(ArtAssets& assets, art::PixelRect size) : assets_(assets), surface_(size) {
        surface_.touch(size);
        std::fill(surface_.pixels().begin(), surface_.pixels().end(), kPaper);
    }

    void drawPicture(const Picture& picture, const Rect&, const Brush& brush) override {
        // Rendered at the scale at which it will be seen, while the area it fills stays in points.
        put(assets_.render(picture, art::pixelsPerPoint(brush.transform)), {{}, picture.size}, brush);
    }
    void drawText(const TextLine& line, const Brush& brush) override {
        // A scale of 1 is enough, as `drawLabel` moves its text but does not enlarge it.
        const TextBitmap text = assets_.render(line, 1);
        put(text.bitmap, text.area, brush);
    }
    void fill(Size size, const Brush& brush) override {
        drawShape(surface_, {.path = art::boxPath(size, 0, 0), .fill = {{Rgba::of(brush.tint)}}}, brush.transform);
    }
    void drawSector(const Picture&, float, const Brush&) override {}
    // Without clips, whatever reaches beyond its frame runs on into the neighbouring cells.
    void setClips(std::span<const Clip>) override {}

    Bitmap finish() { return surface_.toBitmap(); }

private:
    void put(Bitmap bitmap, const Rect& area, const Brush& brush) {
        // An empty bitmap would make the divisions by its width and height below divide by zero.
        if (bitmap.isEmpty())
            return;
        // Multiplies each byte by the matching channel of the tint: 200 under a tint of 128
        // becomes 200 * 128 / 255 = 100, and a tint of 255 changes nothing.
        const int tint[] = {brush.tint.r, brush.tint.g, brush.tint.b, brush.tint.a};
        for (std::size_t at = 0; at < bitmap.rgba.size(); ++at)
            bitmap.rgba[at] = static_cast<std::uint8_t>(bitmap.rgba[at] * tint[at % 4] / 255);
        const Vec2 pixelSize{area.size.width / bitmap.width, area.size.height / bitmap.height};
        art::Mipmap(bitmap).draw(surface_, brush.transform * Affine::of(area.origin, pixelSize));
    }

    ArtAssets& assets_;
    art::Surface surface_;
};

/// Shows the thing's box, and returns the brush that puts the thing in it.
Brush frame(Canvas& canvas, const Rect& room, const Rect& bounds) {
    // The tighter side decides. In a room of 150 by 123, a 300 by 200 picture gets min(0.5, 0.615,
    // 1.5) = 0.5, while a 20 by 20 one stops at 1.5 instead of filling the room.
    const float zoom =
        std::min({room.size.width / bounds.size.width, room.size.height / bounds.size.height, kLargestZoom});
    const Affine fit = Affine::of(room.centre(), {zoom, zoom}, 0, bounds.centre());
    canvas.fill(bounds.size, {fit * Affine::of(bounds.origin), kWhite.withAlpha(40)});
    return {fit};
}

template <class Shown>
Shown& staged(const std::string& name) {
    // The director takes over the scene, and the scene owns the thing, so the returned reference
    // is good only until the next scene is staged.
    auto scene = std::make_unique<Scene>();
    Shown* shown = scene->add<Shown>({}, name);
    director().replaceScene(std::move(scene));
    director().step();
    return *shown;
}

void runFor(float seconds) {
    for (; seconds > 0; seconds -= kFrameSeconds)
        director().step();
}

/// Returns the cell's label.
std::string drawCell(Canvas& canvas, const Cell& cell, const Rect& room) {
    if (kindOfAsset(cell.name) == AssetKind::Figure) {
        Skeleton& figure = staged<Skeleton>(cell.name);
        figure.setAnimation(0, cell.animation);
        runFor(0.4f * figure.animationDuration(cell.animation));
        // A figure without a skeleton is not drawn, but its cell still gets a label.
        if (assets().skeleton(cell.name))
            figure.draw(canvas, frame(canvas, room, figure.data().bounds));
    } else if (kindOfAsset(cell.name) == AssetKind::Particles) {
        ParticleSystem& emitter = staged<ParticleSystem>(cell.name);
        // With a mean life of 2 seconds, a style of negative duration runs for 3 seconds, past the
        // first particles' mean life, and others for 0.8 seconds, while a burst is still in the
        // air.
        runFor(emitter.style().life.mean * (emitter.style().duration < 0 ? 1.5f : 0.4f));
        emitter.draw(canvas, frame(canvas, room, {{-100, -80}, {200, 200}}));
    } else if (const Picture* picture = assets().picture(cell.name)) {
        canvas.drawPicture(*picture, {}, frame(canvas, room, {{}, picture->size}));
        return format("%s %gx%g", cell.name.c_str(), picture->size.width, picture->size.height);
    }
    return cell.animation.empty() ? cell.name : cell.animation;
}

void drawLabel(Canvas& canvas, const std::string& text, const Rect& room) {
    // The width is measured per unit of size, so a text 20 wide in a room of 150 shrinks to 7.5,
    // and short ones stay at 13.
    const float width = assets().measure("", text).width, size = std::min(13.f, room.size.width / width);
    const Vec2 corner{std::round(room.centre().x - width * size / 2), room.bottom() - kLabelHeight};
    canvas.drawText({.text = text, .size = size, .color = kBlack}, {Affine::of(corner)});
}

std::vector<Cell> cellsFor(std::span<const std::string> names, bool poses) {
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        cells.push_back({name});
        if (const SkeletonData* figure =
                poses && kindOfAsset(name) == AssetKind::Figure ? assets().skeleton(name) : nullptr)
            for (const SkeletonData::Animation& animation : figure->animations)
                cells.push_back({name, animation.name});
    }
    return cells;
}

} // namespace

Bitmap drawContactSheet(ArtAssets& art, std::span<const std::string> names, int cell, bool poses) {
    // Comes before `cellsFor`, which looks up skeletons through the global assets.
    setAssets(&art);
    const std::vector<Cell> cells = cellsFor(names, poses);
    // Cells of 160 give 10 columns, three names give 3, and a cell wider than the sheet gives 1.
    // std::clamp needs a count of at least 1, so `names` must not be empty.
    const int count = static_cast<int>(cells.size()), columns = std::clamp(kSheetWidth / cell, 1, count);
    // Rounds up, so that 23 cells in 10 columns take 3 rows. Cells of 160 make rows of 128 + 20 =
    // 148.
    const int rows = (count + columns - 1) / columns, rowHeight = cell * 4 / 5 + kLabelHeight;
    SheetCanvas canvas(art, {0, 0, columns * cell, rows * rowHeight});
    for (int at = 0; at < count; ++at) {
        const Rect room{{at % columns * cell + kMargin, (rows - 1 - at / columns) * rowHeight + kLabelHeight},
                        {cell - 2 * kMargin, rowHeight - kLabelHeight - kMargin}};
        drawLabel(canvas, drawCell(canvas, cells[at], room), room);
    }
    // The last staged scene is still alive here, so the director lets go of it before the assets
    // are withdrawn.
    director().shutDown();
    setAssets(nullptr);
    return canvas.finish();
}

} // namespace quillan
