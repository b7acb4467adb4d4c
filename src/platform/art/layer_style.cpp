/*
 * Turns the options written on a layer into the structures that the drawing code uses. Options are
 * taken out of the command one by one, and each absent or odd value is given a default or a limit
 * here. takeEffects is meant to run before takeShape, which receives its result, moves the blur
 * from there into the shape, and takes the outline options that takeEffects left in place. Within
 * takeShape the pattern and geometry come first, then the fill, and the outline last, as its
 * defaults depend on both geometry and fill.
 */
#include "platform/art/layer_style.h"

#include "platform/art/palette.h"

namespace quillan::art {
namespace {

constexpr float kDefaultShadow = 4;
constexpr float kDefaultLineWidth = 2;
constexpr Rgba kDefaultLine{0.25f, 0.14f, 0.1f, 1};

// Looks for all four pattern options even after one is found, so none stays behind in the command;
// when several are given, the last in table order wins. The step is kept at 0.5 or more.
Pattern takePattern(Command& command) {
    using enum Pattern::Kind;
    constexpr std::pair<std::string_view, Pattern::Kind> kKinds[] = {
        {"stripes", Stripes}, {"bands", Bands}, {"checks", Checks}, {"dots", Dots}};
    Pattern pattern{.step = std::max(command.takeNumber("step", 12), 0.5f), .degrees = command.takeNumber("angle", 0)};
    for (const auto& [name, kind] : kKinds) {
        if (const auto color = takeColor(command, name)) {
            pattern.kind = kind;
            pattern.color = *color;
        }
    }
    return pattern;
}

Path takeEllipse(Command& command, Size size, float strokeWidth) {
    const float from = command.takeNumber("from", 0), given = command.takeNumber("to", 360);
    // An arc may run through zero: from 350 to 10 becomes 350 to 370, a sweep of 20 degrees.
    const float to = given < from ? given + 360 : given;
    // Insets the path by half the stroke on each side, so that the stroke stays within the box: a
    // width of 4 in a box 40 wide gives a path 36 wide that starts at 2.
    const Rect box{Vec2{strokeWidth, strokeWidth} / 2, {size.width - strokeWidth, size.height - strokeWidth}};
    Path path = arcPath(box, from, to);
    // A filled partial arc gets the centre as an extra corner, which makes it a pie slice. A ring
    // is stroked along the arc alone.
    if (strokeWidth <= 0 && to - from < 360)
        path.push_back(box.centre());
    return path;
}

void takeGeometry(Command& command, const Placement& placement, Shape& shape) {
    const std::string& kind = command.kind.text;
    // The lower limit keeps the width above zero even for "w" 0, because takeEllipse and takeShape
    // tell stroked shapes from filled ones by that.
    if (kind == "ring" || kind == "line" || kind == "curve")
        shape.strokeWidth = std::max(command.takeNumber("w", kind == "ring" ? 4 : 3), 0.01f);

    if (kind == "box") {
        // The default radius is a quarter of the shorter side, up to 8: a 20 by 60 box gets 5, a
        // 100 by 50 box gets 8.
        const float radius = command.takeNumber("r", std::min(8.f, std::min(shape.box.width, shape.box.height) / 4));
        shape.path = boxPath(shape.box, radius, command.takeNumber("taper", 0) / 100);
    } else if (kind == "oval" || kind == "ring") {
        shape.path = takeEllipse(command, shape.box, shape.strokeWidth);
    } else if (kind == "star") {
        const int tips = std::max(static_cast<int>(command.takeNumber("n", 5)), 2);
        const Path corners = starPath(shape.box, tips, command.takeNumber("inner", 50) / 100);
        shape.path = withRoundCorners(corners, command.takeNumber("r", 0));
    } else if (kind == "poly") {
        shape.path = withRoundCorners(placement.points(), command.takeNumber("r", 0));
    } else {
        // The kinds line, curve and blob end up here. A line keeps its points as they are, while
        // the other two are smoothed.
        shape.path = kind == "line" ? placement.points() : smoothPath(placement.points(), kind == "blob");
    }
}

/// A backdrop has no edge to outline.
bool isBackdrop(const Shape& shape, const Placement& placement) {
    // Counts the points of the finished path, so takeGeometry has to run first.
    return placement.fillsBox() && shape.path.size() == 4;
}

} // namespace

bool isPathShape(std::string_view kind) {
    return kind == "poly" || kind == "blob" || kind == "line" || kind == "curve";
}

bool isShape(std::string_view kind) {
    return kind == "box" || kind == "oval" || kind == "ring" || kind == "star" || isPathShape(kind);
}

// Nothing is returned when the option is absent, so callers can choose their own default;
// unreadable text fails the command instead. A gradient is accepted too, and its last stop counts:
// "red>blue" gives blue.
std::optional<Rgba> takeColor(Command& command, std::string_view option) {
    const auto text = command.take(option);
    if (!text)
        return std::nullopt;
    const std::vector<Rgba> stops = readGradient(*text);
    if (stops.empty())
        command.fail("'" + *text + "' is no colour");
    return stops.back();
}

Effects takeEffects(Command& command) {
    Effects effects;
    command.takeFlag("cooked");
    // Where options exclude each other the later test wins: burnt beats raw, and erase beats clip.
    if (command.takeFlag("raw"))
        effects.doneness = Effects::Doneness::Raw;
    if (command.takeFlag("burnt"))
        effects.doneness = Effects::Doneness::Burnt;
    if (command.takeFlag("clip"))
        effects.blend = Blend::Clip;
    if (command.takeFlag("erase"))
        effects.blend = Blend::Erase;
    effects.greyed = command.takeFlag("greyed");
    effects.tint = takeColor(command, "tint");
    effects.fill = takeColor(command, "fill");
    effects.glow = takeColor(command, "glow");
    effects.light = clampUnit(command.takeNumber("light", 0) / 100);
    effects.dark = clampUnit(command.takeNumber("dark", 0) / 100);
    effects.opacity = clampUnit(command.takeNumber("opacity", 100) / 100);
    effects.blur = std::max(command.takeNumber("blur", 0), 0.f);
    // The bare flag gives the default of 4, a number replaces it, and neither gives 0. The flag is
    // an argument of takeNumber, so it is taken before the number is looked for.
    effects.shadow = std::max(command.takeNumber("shadow", command.takeFlag("shadow") ? kDefaultShadow : 0), 0.f);

    // A shape has its own defaults for the outline.
    if (command.kind.quoted || !isShape(command.kind.text)) {
        // For a shape, "line" and "lw" stay in the command until takeShape asks for them.
        const auto line = takeColor(command, "line");
        effects.line = line.value_or(kDefaultLine);
        // Naming a colour is enough to get an outline of 2. With "lw" alone the outline has the
        // default colour.
        effects.lineWidth = std::max(command.takeNumber("lw", line ? kDefaultLineWidth : 0), 0.f);
    }
    return effects;
}

Gradient takeFill(Command& command) {
    Gradient fill{{Rgba::grey(1)}};
    if (command.takeFlag("across"))
        fill.direction = Gradient::Direction::Across;
    if (command.takeFlag("radial"))
        fill.direction = Gradient::Direction::Radial;
    // A word still left here is read as the colour, so callers must take their flags before
    // calling this.
    if (!command.words.empty()) {
        const std::string text = command.takeWord("a colour");
        fill.stops = readGradient(text);
        if (fill.stops.empty())
            command.fail("'" + text + "' is no colour");
    }
    return fill;
}

Shape takeShape(Command& command, const Placement& placement, Effects& effects) {
    Shape shape{.box = placement.size(), .pattern = takePattern(command), .gloss = command.takeFlag("gloss")};
    takeGeometry(command, placement, shape);
    // Leaves the shape's initial blur in the effects, so that the blur is not applied a second
    // time to the finished layer.
    std::swap(shape.blur, effects.blur);
    // The flag is tested first because the other conditions would otherwise cut the test short and
    // leave "flat" in the command.
    const bool flat = command.takeFlag("flat") || shape.strokeWidth > 0 || shape.blur > 0;
    shape.fill = takeFill(command);

    // A copy, since the stops it comes from may be replaced just below.
    const Rgba base = shape.fill.stops.back();
    // Automatic shading is for a single opaque colour; a written gradient or a translucent fill is
    // kept as it is.
    const bool shaded = !flat && shape.fill.stops.size() == 1 && base.a > 0.999f;
    if (shaded)
        shape.fill.stops = {base.lighter(0.16f), base, base.darker(0.1f)};
    const auto line = takeColor(command, "line");
    // A tenth of the shorter side, up to 1.5: a 10 by 40 shape gets 1.
    const float thinLine = std::min(1.5f, std::min(shape.box.width, shape.box.height) / 10);
    shape.line = line.value_or(base.darker(0.34f));
    // A written width comes first, then 2 if a line colour was named, then the thin line for a
    // shaded shape that is no backdrop, and otherwise 0.
    shape.lineWidth = std::max(command.takeNumber("lw", line                                      ? kDefaultLineWidth
                                                        : shaded && !isBackdrop(shape, placement) ? thinLine
                                                                                                  : 0),
                               0.f);
    return shape;
}

} // namespace quillan::art
