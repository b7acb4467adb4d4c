#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "platform/art/art_source.h"
#include "platform/art/bitmap.h"
#include "platform/art/pcm.h"

namespace quillan {

/// A name that some row answers to.
struct SampleName {
    std::string name;
    /// The path of the row's table.
    std::string table;
};

/// The game's assets, made from the art tables when first asked for. An image or a font that `files().read` finds
/// under the same name comes first; a garbled one is passed over with a warning.
class ArtAssets : public Assets {
public:
    explicit ArtAssets(std::vector<ArtSource> sources = embeddedArt());
    ~ArtAssets() override;

    const Picture* picture(std::string_view name) override;
    const ParticleStyle* particles(std::string_view name) override;
    const SkeletonData* skeleton(std::string_view name) override;
    Size measure(std::string_view font, std::string_view text) override;

    /// The pixels that a picture that came from here is drawn with at about `scale` pixels per point; none for a
    /// blank one.
    PixelSize pixelsOf(const Picture& picture, float scale);
    /// Draws it into rows of that size, which then cover exactly its box. False when nothing is drawn: an image file
    /// whose pixels have just failed may then have another size, its row's. Nothing is cached.
    bool render(const Picture& picture, float scale, const RgbaRows& into);
    /// The same into a bitmap of its own; a blank picture gives an empty one.
    Bitmap render(const Picture& picture, float scale);
    TextBitmap render(const TextLine& line, float scale);
    /// Generates a sound or a piece of music; empty for an unknown name. Nothing is cached. Sound files that replace
    /// these are left to the mixer, which can decode them.
    Pcm sound(std::string_view name);

    /// Every row's names in the order of the tables, with `%d` tried as 1 to `samples`.
    std::vector<SampleName> sampleNames(int samples) const;
    /// The names that were asked for and have neither a row nor a file.
    const std::vector<std::string>& missingNames() const;
    /// The faults met in the tables so far, each as "file:line: what".
    const std::vector<std::string>& problems() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quillan
