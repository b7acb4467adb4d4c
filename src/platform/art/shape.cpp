/*
 * Draws a shape by the distance of each pixel's centre from its path. `drawShape` takes the path
 * into pixels, `DistanceRows` gives signed distances a row at a time, and these decide both how
 * much of a pixel is covered and how deep it lies. `Shader` then gives the colour there, from a
 * place in the shape's own points but a depth in pixels. Rows count upwards.
 */
#include "platform/art/shape.h"

#include <cmath>

namespace quillan::art {
namespace {

// In points: the gap between the line and the gloss.
constexpr float kGlossInset = 1.5f;

/// The distance from each pixel of one row after another to a path; exact up to `reach`, where it stops growing.
class DistanceRows {
public:
    // A closed path must have a point; repeating the first makes its last edge a segment like the
    // others.
    DistanceRows(Path path, bool closed, PixelRect area, float reach)
        : path_(std::move(path)), closed_(closed), area_(area), reach_(reach), row_(area.width()) {
        if (closed)
            path_.push_back(path_.front());
    }

    /// Positive inside a closed path, otherwise negative.
    const std::vector<float>& row(int y) {
        // Distances are kept negative while segments are measured, so the nearest is the largest.
        // The sign is turned afterwards, between crossings where the winding is not 0: with
        // crossings at columns 3 and 8, columns 3 to 7 become positive.
        std::fill(row_.begin(), row_.end(), -reach_);
        crossings_.clear();
        for (std::size_t at = 1; at < path_.size(); ++at)
            measure(path_[at - 1], path_[at], y + 0.5f);
        std::sort(crossings_.begin(), crossings_.end());
        int winding = 0;
        for (std::size_t at = 0; at + 1 < crossings_.size(); ++at) {
            winding += crossings_[at].second;
            for (int x = crossings_[at].first; winding != 0 && x < crossings_[at + 1].first; ++x)
                row_[x] = -row_[x];
        }
        return row_;
    }

private:
    /// The first column whose centre lies right of `x`.
    int column(float x) const {
        // With the area's left at 10, 12.3 gives column 2, whose centre is 12.5, and 12.7 gives
        // column 3. What lies left of the area lands in column 0, so its crossings still count
        // towards the winding.
        return static_cast<int>(std::fmin(std::fmax(x - area_.left + 0.5f, 0.f), static_cast<float>(area_.width())));
    }

    void measure(Vec2 from, Vec2 to, float y) {
        if (y < std::min(from.y, to.y) - reach_ || y > std::max(from.y, to.y) + reach_)
            return;
        const Vec2 along = to - from;
        // One end counts as below when it is on the row and the other does not, so a corner shared
        // by two edges is not crossed twice, and a level edge is never divided by its height of 0.
        if (closed_ && (from.y <= y) != (to.y <= y))
            crossings_.emplace_back(column(from.x + along.x * (y - from.y) / along.y), along.y > 0 ? 1 : -1);

        // Only the stretch of the segment that lies within reach of this row matters.
        const bool level = std::abs(along.y) < 1e-3f;
        // A nearly level segment is taken whole, as dividing by its height would be meaningless.
        const float x0 = from.x + along.x * (level ? 0 : clampUnit((y - reach_ - from.y) / along.y));
        const float x1 = from.x + along.x * (level ? 1 : clampUnit((y + reach_ - from.y) / along.y));
        // The floor lets a segment of no length work as a point.
        const float perSquare = 1 / std::max(along.x * along.x + along.y * along.y, 1e-9f);
        for (int x = column(std::min(x0, x1) - reach_), end = column(std::max(x0, x1) + reach_); x < end; ++x) {
            const Vec2 offset = Vec2{area_.left + x + 0.5f, y} - from;
            // Held to the segment, so that past its ends the distance is to the end point, which
            // rounds the ends of a stroke.
            const float share = clampUnit((offset.x * along.x + offset.y * along.y) * perSquare);
            row_[x] = std::max(row_[x], -(offset - along * share).length());
        }
    }

    Path path_;
    bool closed_;
    PixelRect area_;
    float reach_;
    std::vector<float> row_;
    /// Column and direction.
    std::vector<std::pair<int, int>> crossings_;
};

/// The colour of a shape at each of its points.
class Shader {
public:
    // Keeps a reference to the shape, which must outlive it. `toPattern_` takes points to cells,
    // one step of the pattern to a side.
    Shader(const Shape& shape, float scale)
        : shape_(shape), scale_(scale), lineWidth_(shape.lineWidth * scale),
          perSide_(1 / std::max(shape.box.width, 1e-3f), 1 / std::max(shape.box.height, 1e-3f)),
          toPattern_(Affine::of({}, Vec2{1, 1} / shape.pattern.step, -shape.pattern.degrees)) {}

    /// `depth` is in pixels from the edge.
    Rgba at(Vec2 point, float depth) const {
        const Vec2 place{point.x * perSide_.x, point.y * perSide_.y};
        Rgba color = shape_.fill.at(place);
        if (shape_.pattern.kind != Pattern::Kind::None)
            color = (shape_.pattern.color * patternCover(point)).over(color);
        if (shape_.gloss)
            color = color.lighter(glossAt(place, depth));
        // Fades over one pixel at the line's inner edge: for a width of 3, the line is full at
        // depth 2.5, half at 3 and gone at 3.5.
        if (lineWidth_ > 0 && depth < lineWidth_ + 0.5f)
            color = (shape_.line * clampUnit(lineWidth_ + 0.5f - depth)).over(color);
        return color;
    }

private:
    float patternCover(Vec2 point) const {
        const Vec2 cell = toPattern_.apply(point);
        const float pixels = shape_.pattern.step * scale_;
        // From -0.5 to 0.5, and positive in every other step.
        const auto wave = [](float at) { return std::abs(at + 0.5f - 2 * std::floor((at + 0.5f) / 2) - 1) - 0.5f; };
        // Full in cell 0, none in cell 1, and so on by turns, with an edge one pixel soft: `wave`
        // is 0 on a cell's border, which gives 0.5.
        const float across = clampUnit(0.5f - wave(cell.x) * pixels), up = clampUnit(0.5f - wave(cell.y) * pixels);
        switch (shape_.pattern.kind) {
        case Pattern::Kind::Stripes:
            return across;
        case Pattern::Kind::Bands:
            return up;
        case Pattern::Kind::Checks:
            // One or the other but not both; where either is half, so is the result.
            return across + up - 2 * across * up;
        default:
            // Dots with a radius of 0.22 steps, each row shifted by half a step from the one
            // below.
            const float row = std::floor(cell.y), x = cell.x + row / 2;
            return clampUnit(0.5f + (0.22f - Vec2{x - std::floor(x) - 0.5f, cell.y - row - 0.5f}.length()) * pixels);
        }
    }

    float glossAt(Vec2 place, float depth) const {
        // The gloss ends in a curve, at 0.52 of the height in the middle and 0.595 at the sides.
        // Its strength grows to 0.45 at the top; the factor for the curve is 0 wherever the
        // strength would be negative.
        const float lowerEdge = 0.52f + 0.3f * (place.x - 0.5f) * (place.x - 0.5f);
        return clampUnit(depth - lineWidth_ - kGlossInset * scale_) *
               clampUnit((place.y - lowerEdge) * shape_.box.height * scale_) * (0.1f + 0.7f * (place.y - 0.5f));
    }

    const Shape& shape_;
    float scale_;
    float lineWidth_;
    Vec2 perSide_;
    Affine toPattern_;
};

} // namespace

Rgba Gradient::at(Vec2 place) const {
    if (stops.size() == 1)
        return stops.front();
    // Down starts at the top, where y is 1. The round kind reaches 1 at the middle of each side,
    // and corners are held there.
    const float share = direction == Direction::Down     ? 1 - place.y
                        : direction == Direction::Across ? place.x
                                                         : 2 * (place - Vec2{0.5f, 0.5f}).length();
    const int last = static_cast<int>(stops.size()) - 1;
    const float position = clampUnit(share) * last;
    // Of three stops, a share of 0.75 gives position 1.5, halfway from stop 1 to stop 2. At a
    // share of 1 the limit keeps `stop + 1` within the list. There must be at least one stop.
    const int stop = std::min(static_cast<int>(position), last - 1);
    return stops[stop].mixed(stops[stop + 1], position - stop);
}

// The root of the change in area, so stretching by 2 and 8 counts as 4, and mirroring makes no
// difference.
float pixelsPerPoint(const Affine& toPixels) {
    return std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
}

[[gnu::flatten]] void drawShape(Surface& surface, const Shape& shape, const Affine& toPixels) {
    Path path = shape.path;
    for (Vec2& point : path)
        point = toPixels.apply(point);
    const float scale = pixelsPerPoint(toPixels);
    // `swell` is half the stroke, and `softness` the width of the edge's fade, at least a pixel.
    // The 1 added to the margin outweighs what the cast to whole pixels cuts off.
    const float swell = shape.strokeWidth * scale / 2, softness = std::max(2 * shape.blur * scale, 1.f);
    const float margin = swell + softness / 2 + 1;
    const PixelRect area = surface.touch(PixelRect::around(boundsOf(path)).grown(static_cast<int>(margin)));
    // A scale of 0 has to leave here, as `toPixels` then has no inverse.
    if (area.isEmpty() || scale <= 0)
        return;

    // Distances must stay exact as deep as the line and the gloss look.
    const float reach = margin + (shape.lineWidth + (shape.gloss ? kGlossInset : 0)) * scale;
    // With a stroke the path stays open and no distance is positive; `swell` then lifts the band
    // around it above 0.
    DistanceRows distances(std::move(path), shape.strokeWidth <= 0, area, reach);
    const Shader shader(shape, scale);
    const Affine toPoints = toPixels.inverse();
    const float sharpness = 1 / softness;
    for (int y = area.bottom; y < area.top; ++y) {
        const float* distance = distances.row(y).data();
        Rgba* pixel = &surface.at(area.left, y);
        for (int x = area.left; x < area.right; ++x, ++distance, ++pixel) {
            const float depth = *distance + swell;
            // Half on the edge itself: with a softness of 4 it runs from 0 at depth -2 to 1 at
            // depth 2.
            float cover = clampUnit(depth * sharpness + 0.5f);
            if (cover <= 0)
                continue;
            // Eases both ends of a blurred fade: 0.25 becomes about 0.16, and 0.5 stays.
            if (shape.blur > 0)
                cover *= cover * (3 - 2 * cover);
            *pixel = (shader.at(toPoints.apply(Vec2{x + 0.5f, y + 0.5f}), depth) * cover).over(*pixel);
        }
    }
}

} // namespace quillan::art
