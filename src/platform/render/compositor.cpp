/*
 * Paints a frame on the processor, stamp by stamp, over black. For each stamp, `RowScanner` turns
 * the outline into one run of pixels per row; the run's paint is then fetched, tinted, weakened by
 * the batch's masks, and copied, blended or added to the output. The steps hand on a pointer that
 * may lead straight into a texture, so they write their results to the shared row buffers instead.
 * Those buffers and `into_` must be set up before the first stamp.
 */
#include "platform/render/compositor.h"

#include <algorithm>

#include "platform/render/pixel_runs.h"

namespace quillan {
namespace {

constexpr Pixel kOpaqueBlack = 0xff000000;
constexpr Pixel kOpaqueWhite = 0xffffffff;

/// The first pixel whose middle lies beyond `edge`.
int pixelFrom(float edge, int limit) {
    // An edge at 2.3 gives pixel 2, whose middle is 2.5, and one at 2.6 gives pixel 3. Used for
    // both ends of a half-open range, this gives a pixel on the border of two shapes to just one
    // of them. Clamping comes first because casting a float beyond the range of int is undefined.
    return static_cast<int>(std::clamp(edge + 0.5f, 0.0f, static_cast<float>(limit)));
}

bool isWholePixelShift(const Affine& map) {
    // Pixel middles then fall on texel middles, so texels can be used as they are, without mixing
    // neighbours.
    return map.a == 1 && map.b == 0 && map.c == 0 && map.d == 1 && map.tx == std::floor(map.tx) &&
           map.ty == std::floor(map.ty);
}

} // namespace

/// Finds the pixels whose middles lie in a convex outline, row by row.
class Compositor::RowScanner {
public:
    RowScanner(const Polygon& outline, const PixelRows& output) : width_(output.width), top_(output.height) {
        // Starting from the last corner includes the edge that closes the outline.
        Vec2 from = outline.corners().back();
        for (const Vec2 to : outline.corners()) {
            const Edge edge{.top = pixelFrom(std::min(from.y, to.y), output.height),
                            .bottom = pixelFrom(std::max(from.y, to.y), output.height),
                            .through = from,
                            .slope = from.y == to.y ? 0 : (to.x - from.x) / (to.y - from.y)};
            // Drops level edges, and those that pass no row's middle: from 2.6 to 3.4, both ends
            // become 3.
            if (edge.top < edge.bottom) {
                edges_[edgeCount_++] = edge;
                top_ = std::min(top_, edge.top);
                bottom_ = std::max(bottom_, edge.bottom);
            }
            from = to;
        }
    }

    int top() const { return top_; }
    int bottom() const { return bottom_; }

    /// Its length is not positive where the outline misses the row.
    Run runAt(int y) const {
        Run run{.y = y, .left = width_, .right = 0};
        // A convex outline crosses a row at two edges, so the smallest and largest crossings bound
        // the run. An edge from (0, 0) to (4, 8) has slope 0.5 and meets the middle of row 2 at x
        // = 1.25, which gives pixel 1.
        for (const Edge& edge : std::span(edges_.data(), edgeCount_)) {
            if (y < edge.top || y >= edge.bottom)
                continue;
            const int x = pixelFrom(edge.through.x + (y + 0.5f - edge.through.y) * edge.slope, width_);
            run.left = std::min(run.left, x);
            run.right = std::max(run.right, x);
        }
        return run;
    }

private:
    struct Edge {
        int top, bottom;
        Vec2 through;
        float slope;
    };

    std::array<Edge, Polygon::kMostCorners> edges_{};
    std::size_t edgeCount_ = 0;
    int width_;
    int top_;
    int bottom_ = 0;
};

void Compositor::paint(const Frame& frame) {
    if (image_.width() != frame.width || image_.height() != frame.height)
        image_ = Image(frame.width, frame.height);
    paint(frame, image_.rows());
}

void Compositor::paint(const Frame& frame, const PixelRows& into) {
    if (paintRow_.width() != frame.width)
        paintRow_ = coverageRow_ = maskRow_ = Image(frame.width, 1);
    into_ = into;
    // The rows' whole stride, so that a texture that is wider than the frame is black beyond it too.
    runs::fill(into.row(0), kOpaqueBlack, into.row(into.height) - into.row(0));
    for (const Batch& batch : frame.batches)
        for (const Stamp& stamp : batch.stamps)
            paint(stamp, batch.masks);
}

void Compositor::paint(const Stamp& stamp, std::span<const Mask> masks) {
    const Pixel tint = runs::premultiplied(stamp.tint);
    // Copying equals blending only if every pixel of the paint is opaque.
    const bool covers = stamp.tint.a == 255 && masks.empty() && (!stamp.texture || stamp.texture->opaque);
    const RowScanner rows(stamp.outline, into_);
    for (int y = rows.top(); y < rows.bottom(); ++y) {
        const Run run = rows.runAt(y);
        if (run.length() <= 0)
            continue;
        const Pixel* paint = paintOf(stamp, run, paintRow_.row(0));
        if (tint != kOpaqueWhite) {
            runs::multiply(paint, tint, paintRow_.row(0), run.length());
            paint = paintRow_.row(0);
        }
        for (const Mask& mask : masks)
            paint = masked(paint, mask, run);

        Pixel* onto = into_.row(y) + run.left;
        // Comes before the test for `covers`, as an opaque stamp that is additive must still add
        // to what lies below.
        if (stamp.additive)
            runs::add(paint, onto, run.length());
        else if (covers)
            std::copy_n(paint, run.length(), onto);
        else
            runs::blend(paint, onto, run.length());
    }
}

const Pixel* Compositor::paintOf(const Stamp& stamp, Run run, Pixel* buffer) {
    if (!stamp.texture) {
        std::fill_n(buffer, run.length(), kOpaqueWhite);
        return buffer;
    }
    const Image& texels = stamp.texture->image;
    const Affine& map = stamp.pixelToTexel;
    const Vec2 start = map.apply(Vec2{run.left + 0.5f, run.y + 0.5f});
    // A run from pixel 10 with `tx` = -4 starts at 6.5, which the cast cuts to texel 6. The run
    // must lie within the texture, since nothing is clamped here.
    if (isWholePixelShift(map))
        return texels.row(static_cast<int>(start.y)) + static_cast<int>(start.x);
    runs::sample(texels, start, {map.a, map.b}, buffer, run.length());
    return buffer;
}

const Pixel* Compositor::masked(const Pixel* paint, const Mask& mask, Run run) {
    Run inside = RowScanner(mask.stamp.outline, into_).runAt(run.y);
    inside.left = std::max(inside.left, run.left);
    inside.right = std::min(inside.right, run.right);
    // An inverted mask that misses the run hides nothing. A plain one that misses it goes on with
    // clear coverage, which removes all the paint.
    if (inside.length() <= 0 && mask.inverted)
        return paint;

    Pixel* coverage = coverageRow_.row(0);
    std::fill_n(coverage, run.length(), Pixel{});
    // Goes through `maskRow_`, because `paintRow_` may hold the paint being masked. For a run from
    // 10 and a mask from 14, coverage begins at index 4.
    if (inside.length() > 0)
        std::copy_n(paintOf(mask.stamp, inside, maskRow_.row(0)), inside.length(), coverage + (inside.left - run.left));
    runs::mask(paint, coverage, mask.inverted, paintRow_.row(0), run.length());
    return paintRow_.row(0);
}

} // namespace quillan
