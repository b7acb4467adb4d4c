/*
 * Paints a picture from its written layers. For each command an ArtLayer is built, which reads all
 * the options and settles on a Content, a function that draws one copy; then the layer is drawn at
 * each of its places, through a surface of its own if it has effects. Groups, templates and nested
 * pictures become Drawings again, so painting recurses through Drawing::paint. Transforms are
 * chained on the way down, with the innermost fit applied first.
 */
#include "platform/art/painter.h"

#include "platform/art/layer_style.h"

namespace quillan::art {
namespace {

/// In pixels: outlines and blurs round their reach up.
constexpr int kRoundingMargin = 3;

/// Draws one copy of a layer; the transform maps the layer's own space to pixels.
using Content = std::function<void(Surface&, const Affine&)>;

// A byte with its high bit set is part of a character beyond ASCII in UTF-8, so any unquoted word
// holding one is taken for an emoji.
bool isEmoji(const Word& kind) {
    return !kind.quoted && std::any_of(kind.text.begin(), kind.text.end(), [](char c) { return c & 0x80; });
}

Drawing pictureNamedBy(const Command& command, const Scope& scope) {
    auto match = scope.tables->findRow(command.kind.text);
    if (!match)
        command.fail("no picture is called " + command.kind.text);
    return Drawing::of(*scope.tables, std::move(*match), deeper(command, scope));
}

// The first command settles the matter, even if it has no size of its own; later ones are visited
// but ignored. If that command names a picture, the search may recurse through Drawing::of into
// the first layer of that picture.
Size sizeOfFirstLayer(Passage layers, const Scope& scope) {
    std::optional<Size> size;
    forEachCommand(layers, scope, [&](Command& command, const Scope& current) {
        if (size)
            return;
        if (isPictureName(command.kind.text))
            size = pictureNamedBy(command, current).scope.box;
        else if (const ArtTemplate* called = findTemplate(command, current); called && !called->size.text.empty())
            size = current.readSize(called->size);
        else
            size = Size{};
    });
    if (!size || size->isEmpty())
        layers.fail("the row needs a size");
    return *size;
}

/// `clip` and `erase` must not reach what lies beneath their group.
bool needsOwnSurface(Passage layers) {
    // A plain text search, so these letters inside a caption or a longer word also count.
    return layers.text.find("clip") != layers.text.npos || layers.text.find("erase") != layers.text.npos;
}

// The drawing is moved into the function, since the function outlives the caller's variables. The
// fonts are held by reference and must live as long as the function.
Content drawingContent(Drawing drawing, Affine fit, Fonts& fonts) {
    return [drawing = std::move(drawing), fit, &fonts](Surface& surface, const Affine& toPixels) {
        if (!needsOwnSurface(drawing.layers))
            return drawing.paint(surface, toPixels * fit, fonts);
        Surface own(surface.limits());
        drawing.paint(own, toPixels * fit, fonts);
        surface.draw(own, Blend::Over);
    };
}

Content emojiContent(const Command& command, const Placement& placement, Fonts& fonts) {
    // Looked up while the layer is read, so a missing emoji is reported before this layer draws
    // anything.
    const auto image = fonts.emoji(command.kind.text);
    if (!image)
        command.fail("there is no emoji " + command.kind.text + " (quote a caption)");
    return [image, fit = placement.fit(image->size())](Surface& surface, const Affine& toPixels) {
        image->draw(surface, toPixels * fit);
    };
}

// Takes white letters as a mask: their alpha says how much of the fill each pixel gets. The whole
// fill colour is scaled by it, alpha included, which keeps it premultiplied.
void colorIn(Surface& white, const Gradient& fill, const Affine& toUnitSquare) {
    const PixelRect area = white.bounds();
    for (int y = area.bottom; y < area.top; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (Rgba& pixel = white.at(x, y); pixel.a > 0)
                pixel = fill.at(toUnitSquare.apply(Vec2{x, y})) * pixel.a;
}

// Measures the caption in units of one line, as wide as its widest line and 1 high for each, and
// lets the placement fit that to its box.
Content captionContent(Command& command, const Placement& placement, Fonts& fonts) {
    std::string text = command.kind.text;
    // The two written characters, a backslash and an n, become a real line break.
    for (std::size_t at; (at = text.find("\\n")) != text.npos;)
        text.replace(at, 2, "\n");
    // The small starting width keeps an empty caption from having no width, which would leave the
    // transform to the unit square without an inverse.
    Size size{0.01f, 0};
    for (const std::string_view line : splitAt(text, '\n'))
        size = {std::max(size.width, fonts.width("", line)), size.height + 1};

    return [text, size, fit = placement.fit(size), fill = takeFill(command), &fonts](Surface& surface,
                                                                                     const Affine& toPixels) {
        // The letters need their own surface because colorIn recolours everything on the surface
        // it is given.
        Surface letters(surface.limits());
        // Starts one line above the first baseline box, as each line steps down by 1 before it is
        // drawn. A line's box is kLineHeight high but lines are 1 apart, so the difference is
        // split between top and bottom.
        float bottom = size.height - (Fonts::kLineHeight - 1) / 2;
        for (const std::string_view line : splitAt(text, '\n'))
            fonts.draw(letters, "", line,
                       toPixels * fit * Affine::of({(size.width - fonts.width("", line)) / 2, --bottom}));
        // Maps the whole caption to the unit square, so that a gradient runs once over all lines
        // rather than once for each.
        colorIn(letters, fill, (toPixels * fit * Affine::of({}, {size.width, size.height})).inverse());
        surface.draw(letters, Blend::Over);
    };
}

/// One layer of a drawing, read and ready to be drawn.
class ArtLayer {
public:
    // The order of the members is the order of reading. A template's arguments are taken before
    // the general effects, the placement needs the reach of those effects, and the content needs
    // the placement and may still change the effects, as takeShape does with the blur.
    ArtLayer(Command& command, const Scope& scope, Fonts& fonts)
        : called_(calledTemplate(command, scope)),
          arguments_(called_ ? takeNamedArguments(command, *called_) : std::vector<Binding>{}),
          effects_(takeEffects(command)),
          placement_(command, scope.box, !command.kind.quoted && isPathShape(command.kind.text), effects_.reach()),
          content_(readContent(command, scope, fonts)) {
        command.finish();
    }

    void draw(Surface& surface, const Affine& toPixels) const {
        if (!effects_.any())
            return drawCopies(surface, toPixels);
        const float scale = pixelsPerPoint(toPixels);
        // Larger than the target by the reach of the effects, because parts that lie just outside
        // may still cast a blur or shadow into view. The reach is in the layer's units and is
        // scaled to pixels.
        Surface own(surface.limits().grown(static_cast<int>(effects_.reach() * scale) + kRoundingMargin));
        drawCopies(own, toPixels);
        effects_.apply(own, scale);
        surface.draw(own, effects_.blend);
    }

private:
    static const ArtTemplate* calledTemplate(const Command& command, const Scope& scope) {
        // Quoted captions, shapes and groups are settled first, so a template with the name of a
        // shape is not found. Templates do come before pictures and emoji.
        const bool builtIn = command.kind.quoted || isShape(command.kind.text) || command.kind.text == "group";
        return builtIn ? nullptr : findTemplate(command, scope);
    }

    Content readContent(Command& command, const Scope& scope, Fonts& fonts) {
        const Word& kind = command.kind;
        if (!kind.quoted && isShape(kind.text))
            return [shape = takeShape(command, placement_, effects_)](Surface& surface, const Affine& toPixels) {
                drawShape(surface, shape, toPixels);
            };
        // These say how a shape is shaded, and do no harm elsewhere.
        command.takeFlag("gloss");
        command.takeFlag("flat");
        if (called_)
            return templateContent(command, scope, fonts);
        // Tested before the caption, so a quoted word with a picture's ending is a picture too.
        if (isPictureName(kind.text)) {
            const Drawing picture = pictureNamedBy(command, scope);
            return drawingContent(picture, placement_.fit(picture.scope.box), fonts);
        }
        if (kind.quoted)
            return captionContent(command, placement_, fonts);
        if (isEmoji(kind))
            return emojiContent(command, placement_, fonts);
        if (kind.text != "group")
            command.fail("unknown layer '" + kind.text + "'");
        // A group keeps the scope around it except for the box, which becomes its own placed size.
        // Its layers are thus laid out directly in the group's space and need no fit.
        Drawing group{command.block, scope};
        group.scope.box = placement_.size();
        return drawingContent(std::move(group), {}, fonts);
    }

    // Gives away arguments_, so it can run only once for a layer. A template without a size is
    // laid out anew in the placed box, while one with a size is laid out at that size and then
    // scaled to fit.
    Content templateContent(Command& command, const Scope& scope, Fonts& fonts) {
        Drawing body{called_->body, enterTemplate(command, *called_, std::move(arguments_), scope)};
        const bool stretches = called_->size.text.empty();
        body.scope.box = stretches ? placement_.size() : body.scope.readSize(called_->size);
        const Affine fit = stretches ? Affine{} : placement_.fit(body.scope.box);
        return drawingContent(std::move(body), fit, fonts);
    }

    void drawCopies(Surface& surface, const Affine& toPixels) const {
        // A layer with an empty box is still drawn if it has two points or more, as a level line
        // has no height.
        if (placement_.size().isEmpty() && placement_.points().size() < 2)
            return;
        for (const Affine& copy : placement_.copies())
            content_(surface, toPixels * copy);
    }

    // Each of these takes its share of the command in turn.
    const ArtTemplate* called_;
    std::vector<Binding> arguments_;
    Effects effects_;
    Placement placement_;
    // Must stay the last member, since readContent uses all the others.
    Content content_;
};

} // namespace

bool isPictureName(std::string_view word) {
    return word.ends_with(".png") || word.ends_with(".jpg") || word.ends_with(".jpeg") || word.ends_with(".PNG");
}

Drawing Drawing::of(const ArtTables& tables, ArtTables::Match match, int depth) {
    // Refers to the row itself and not to the match, so it stays valid when the match is moved
    // away on the next line.
    const ArtTables::Row& row = *match.row;
    Drawing drawing{row.body, Scope::of(tables, std::move(match), depth)};
    drawing.scope.box =
        row.size.text.empty() ? sizeOfFirstLayer(row.body, drawing.scope) : drawing.scope.readSize(row.size);
    return drawing;
}

// Reads and draws one layer before reading the next, so later layers lie over earlier ones, and a
// mistake in a later layer shows up after the earlier ones are painted.
void Drawing::paint(Surface& surface, const Affine& toPixels, Fonts& fonts) const {
    forEachCommand(layers, scope, [&](Command& command, const Scope& current) {
        ArtLayer(command, current, fonts).draw(surface, toPixels);
    });
}

} // namespace quillan::art
