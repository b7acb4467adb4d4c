/*
 * Serves pictures, particles, figures, sounds and text from the art tables. A request finds its
 * row by name, reads it within the row's scope and returns the result; particles and figures are
 * kept for the next request, while sounds and bitmaps are made anew. Everything shares one
 * `State`, which also collects unknown names and faults. An ArtError met while reading or drawing
 * a row becomes a logged problem and an empty result, so callers must be ready for null, false or
 * empty.
 */
#include "platform/art/art_assets.h"

#include "engine/log.h"
#include "platform/art/effects.h"
#include "platform/art/figure_reader.h"
#include "platform/art/particle_reader.h"
#include "platform/art/sound_reader.h"

namespace quillan {

using namespace art;

namespace {

// Keeps the order of first appearance and tells whether the entry was new.
bool addOnce(std::vector<std::string>& list, std::string_view entry) {
    const bool isNew = std::find(list.begin(), list.end(), entry) == list.end();
    if (isNew)
        list.emplace_back(entry);
    return isNew;
}

} // namespace

struct ArtAssets::State {
    // Stands before `tables`, whose constructor takes it by reference: members are initialised in
    // the order of declaration. `pictures` follows `tables` for the same reason.
    std::vector<std::string> problems;
    std::vector<std::string> missingNames;
    ArtTables tables;
    PictureStore pictures{tables};
    Fonts fonts;
    // An entry without a value records a failed attempt, so an unknown or faulty name is not
    // looked up again.
    StringMap<std::optional<ParticleStyle>> particles;
    StringMap<std::optional<SkeletonData>> figures;

    explicit State(std::vector<ArtSource> sources) : tables(std::move(sources), problems) {}

    /// A faulty row is reported and gives nothing: the game goes on without it.
    template <class Make>
    auto guarded(std::string_view name, Make make) -> decltype(make()) {
        // Catches ArtError and lets other exceptions through. The empty result takes the type of
        // `make`: a null pointer, false or no value.
        try {
            return make();
        } catch (const ArtError& error) {
            // The fault may lie in a shared template, and yet be the row's.
            const auto match = tables.findRow(name.substr(0, name.find('#')));
            // When the message does not begin with the row's own file, the row's place is put in
            // front, so that both ends of the fault can be found.
            std::string problem = error.what();
            if (match && !problem.starts_with(match->row->body.file->path))
                problem = match->row->body.place() + ": " + problem;
            // A problem already on the list is not logged again, however often the row is asked
            // for.
            if (addOnce(problems, problem))
                logWarning(problem);
            return {};
        }
    }

    void noteMissing(std::string_view name) {
        if (!name.empty())
            addOnce(missingNames, name);
    }

    // An unknown name goes to the list of missing names, while a row that fails to read goes to
    // the problems.
    template <class Asset, class Read>
    std::optional<Asset> fromRow(std::string_view name, Read read) {
        const auto match = tables.findRow(name);
        if (!match) {
            noteMissing(name);
            return std::nullopt;
        }
        return guarded(name, [&]() -> std::optional<Asset> { return read(*match->row, Scope::of(tables, *match)); });
    }

    template <class Asset, class Read>
    const Asset* cached(StringMap<std::optional<Asset>>& cache, std::string_view name, Read read) {
        auto found = cache.find(name);
        if (found == cache.end())
            found = cache.emplace(name, fromRow<Asset>(name, read)).first;
        // The pointer leads into the cache's own entry, which nothing here erases.
        return found->second ? &*found->second : nullptr;
    }
};

ArtAssets::ArtAssets(std::vector<ArtSource> sources) : state_(std::make_unique<State>(std::move(sources))) {
    // Faults found while the tables were being set up did not pass through `guarded`, so they are
    // logged here.
    for (const std::string& problem : state_->problems)
        logWarning(problem);
}

// Defined here, where `State` is complete, as std::unique_ptr needs in order to delete it.
ArtAssets::~ArtAssets() = default;

const Picture* ArtAssets::picture(std::string_view name) {
    const Picture* found = name.empty() ? nullptr : state_->guarded(name, [&] { return state_->pictures.find(name); });
    if (!found)
        state_->noteMissing(name);
    return found;
}

const ParticleStyle* ArtAssets::particles(std::string_view name) {
    return state_->cached(state_->particles, name, [&](const ArtTables::Row& row, const Scope& scope) {
        return readParticles(row.body, scope, state_->pictures);
    });
}

const SkeletonData* ArtAssets::skeleton(std::string_view name) {
    return state_->cached(state_->figures, name, [&](const ArtTables::Row& row, const Scope& scope) {
        return readFigure(name, row, scope, state_->pictures);
    });
}

Pcm ArtAssets::sound(std::string_view name) {
    const auto read = [](const ArtTables::Row& row, const Scope& scope) { return readSound(row.body, scope); };
    return state_->fromRow<Pcm>(name, read).value_or(Pcm{});
}

// The result is in multiples of the font size; `render` multiplies it by the pixels per em.
Size ArtAssets::measure(std::string_view font, std::string_view text) {
    return {state_->fonts.width(font, text), Fonts::kLineHeight};
}

PixelSize ArtAssets::pixelsOf(const Picture& picture, float scale) {
    return state_->pictures.pixelsOf(picture, scale);
}

bool ArtAssets::render(const Picture& picture, float scale, const RgbaRows& into) {
    return state_->guarded(picture.name, [&] { return state_->pictures.render(picture, scale, into, state_->fonts); });
}

Bitmap ArtAssets::render(const Picture& picture, float scale) {
    const PixelSize size = pixelsOf(picture, scale);
    if (Bitmap bitmap = Bitmap::sized(size.width, size.height);
        !bitmap.isEmpty() && render(picture, scale, bitmap.rows()))
        return bitmap;
    // Its pixels may just have failed, and then its row stands in at a size of its own.
    return pixelsOf(picture, scale) == size ? Bitmap{} : render(picture, scale);
}

TextBitmap ArtAssets::render(const TextLine& line, float scale) {
    const float em = line.size * scale;
    const Size box = measure(line.font, line.text);
    // The margin leaves room for the outline and for glyphs that reach past their box. Size 40 at
    // scale 2 with an outline of 1 gives an em of 80 and a margin of 12 + 2 + 2 = 16 pixels.
    const PixelRect limits = PixelRect::around({{}, {box.width * em, box.height * em}})
                                 .grown(static_cast<int>(0.15f * em + line.outlineWidth * scale) + 2);
    // Also catches a scale of zero, by which the box is divided below.
    if (line.text.empty() || em <= 0)
        return {};
    Surface surface(limits);
    surface.touch(limits);
    state_->fonts.draw(surface, line.font, line.text, {.a = em, .d = em});
    Effects{.fill = Rgba::of(line.color), .line = Rgba::of(line.outline), .lineWidth = line.outlineWidth}.apply(surface,
                                                                                                                scale);
    // The box is turned back from pixels into points and includes the margin.
    return {surface.toBitmap(),
            {Vec2{limits.left, limits.bottom} / scale, {limits.width() / scale, limits.height() / scale}}};
}

std::vector<SampleName> ArtAssets::sampleNames(int samples) const {
    std::vector<SampleName> names;
    for (const ArtTables::Row& row : state_->tables.rows()) {
        const bool numbered = row.name.text().find("%d") != std::string::npos;
        // With 3 samples, a row with "%d" gives three names and a plain one gives a single name.
        for (int number = 1; number <= (numbered ? samples : 1); ++number)
            names.push_back({row.name.sample(number), row.body.file->path});
    }
    return names;
}

// Refers to the live list, which grows with later requests.
const std::vector<std::string>& ArtAssets::missingNames() const {
    return state_->missingNames;
}

const std::vector<std::string>& ArtAssets::problems() const {
    return state_->problems;
}

} // namespace quillan
