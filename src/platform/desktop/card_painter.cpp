/*
 * Paints frames through an SDL renderer, with colours already multiplied by their alpha. Batches
 * without masks go straight to the window in their order. A masked batch is first painted on a
 * transparent layer, where its masks scale down what is there, and the layer is then laid over the
 * frame. Textures are uploaded when a stamp first needs them. makeCardPainter must find the blend
 * modes supported before a painter is made.
 */
#include "platform/desktop/painter.h"

namespace quillan {
namespace {

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination, SDL_BlendFactor sourceAlpha) {
    // Colour and alpha share the destination factor, so a mask scales both alike and the layer
    // stays premultiplied.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, sourceAlpha, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// SDL's own modes are for colours that are not premultiplied.
const SDL_BlendMode kOver = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
// The source adds no alpha, so on a transparent layer a glow brightens without covering what lies
// beneath.
const SDL_BlendMode kAdd = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
// What is already there is multiplied by the mask's alpha, and the mask's own colour is ignored.
// kErase multiplies by the remainder instead.
const SDL_BlendMode kKeep = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);
const SDL_BlendMode kErase = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);

SDL_Color premultiplied(Color color) {
    // Rounds down: a channel of 200 at alpha 128 becomes 100.
    const auto scaled = [color](int channel) { return static_cast<Uint8>(channel * color.a / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// The indices that cut a convex polygon into triangles.
constexpr auto kFan = [] {
    std::array<int, 3 * (Polygon::kMostCorners - 2)> indices{};
    // The first index of a triangle stays 0, giving 0 1 2, then 0 2 3, and so on. Polygons with
    // fewer corners use just the beginning of the table.
    for (int triangle = 0; triangle < Polygon::kMostCorners - 2; ++triangle) {
        indices[3 * triangle + 1] = triangle + 1;
        indices[3 * triangle + 2] = triangle + 2;
    }
    return indices;
}();

class CardPainter final : public Painter {
public:
    explicit CardPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    Size frameSizeFor(Size output) const override { return output; }

    void paint(const Frame& frame) override {
        clear(kBlack);
        for (const Batch& batch : frame.batches) {
            // A masked batch without stamps would leave the layer empty, so it is skipped.
            if (batch.masks.empty())
                paint(batch.stamps);
            else if (!batch.stamps.empty())
                paintMasked(batch, layerFor(frame));
        }
    }

private:
    void clear(Color color) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_);
    }

    void paintMasked(const Batch& batch, SDL_Texture* layer) {
        SDL_SetRenderTarget(renderer_, layer);
        // The layer is shared by masked batches and still holds the previous one.
        clear(kBlack.withAlpha(0));
        paint(batch.stamps);
        // Masks multiply: two that each let half through leave a quarter. A mask acts only on
        // pixels inside its stamp's outline.
        for (const Mask& mask : batch.masks)
            paint(mask.stamp, mask.inverted ? kErase : kKeep);
        // A null target is the window again. The copy that follows uses the blend mode that
        // layerFor gave the layer.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
    }

    void paint(const std::vector<Stamp>& stamps) {
        for (const Stamp& stamp : stamps)
            paint(stamp, stamp.additive ? kAdd : kOver);
    }

    void paint(const Stamp& stamp, SDL_BlendMode mode) {
        SDL_Texture* texture = stamp.texture ? uploaded(*stamp.texture) : nullptr;
        // SDL takes the blend mode from the texture if there is one, else from the renderer. A
        // stamp whose texture could not be made is left out rather than drawn as a plain shape.
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else if (stamp.texture)
            return;
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);

        // Without a texture the shares do not matter, but the division needs a size other than
        // zero.
        const Size texels = texture ? stamp.texture->texels : Size{1, 1};
        SDL_Vertex vertices[Polygon::kMostCorners];
        int count = 0;
        for (const Vec2 corner : stamp.outline.corners()) {
            const Vec2 texel = stamp.pixelToTexel.apply(corner);
            // SDL refuses coordinates that rounding has left a hair outside the texture.
            const SDL_FPoint share{SDL_clamp(texel.x / texels.width, 0.0f, 1.0f),
                                   SDL_clamp(texel.y / texels.height, 0.0f, 1.0f)};
            vertices[count++] = {{corner.x, corner.y}, premultiplied(stamp.tint), share};
        }
        // Four corners make two triangles, so six indices are read.
        SDL_RenderGeometry(renderer_, texture, vertices, count, kFan.data(), 3 * (count - 2));
    }

    /// Null when the card cannot hold it.
    SDL_Texture* uploaded(Texture& texture) {
        // An image with pixels is one still waiting for upload. It is emptied afterwards, which
        // frees its memory and makes later calls return the texture at once; a failed upload is
        // not tried again.
        if (const Image& image = texture.image; image.width() > 0) {
            texture.uploaded = SdlPointer<SDL_Texture>(SDL_CreateTexture(
                renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
            SDL_UpdateTexture(texture.uploaded.get(), nullptr, image.row(0), image.bytesPerRow());
            texture.image = {};
        }
        return texture.uploaded.get();
    }

    SDL_Texture* layerFor(const Frame& frame) {
        // The layer is kept from frame to frame and made anew only when the frame size changes.
        if (const Size size{frame.width, frame.height}; size != layerSize_) {
            layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frame.width,
                                           frame.height));
            SDL_SetTextureBlendMode(layer_.get(), kOver);
            layerSize_ = size;
        }
        return layer_.get();
    }

    // Borrowed, so it must outlive the painter and its layer.
    SDL_Renderer* renderer_;
    /// Where a batch is painted and masked before it joins the frame.
    SdlPointer<SDL_Texture> layer_;
    Size layerSize_;
};

} // namespace

std::unique_ptr<Painter> makeCardPainter(SDL_Renderer* renderer) {
    if (!SDL_RenderTargetSupported(renderer))
        return nullptr;
    // Not every SDL backend accepts composed blend modes, so each is tried on the renderer. The
    // null result lets the caller choose another way to paint.
    for (const SDL_BlendMode mode : {kOver, kAdd, kKeep, kErase})
        if (SDL_SetRenderDrawBlendMode(renderer, mode) != 0)
            return nullptr;
    return std::make_unique<CardPainter>(renderer);
}

} // namespace quillan
