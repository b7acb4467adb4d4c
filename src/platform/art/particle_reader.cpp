/*
 * Turns the commands of a table row into one particle style for the engine. The row is expanded
 * first, and every `emit` command that comes out of it is read into the same style. Whether a
 * picture has been set is then the test of whether the row emitted anything.
 */
#include "platform/art/particle_reader.h"

#include "platform/art/layer_style.h"

namespace quillan::art {
namespace {

/// Reads "40~10", or a mean alone.
Varied takeVaried(Command& command, std::string_view option, Varied otherwise) {
    const auto text = command.take(option);
    if (!text)
        return otherwise;
    const Vec2 pair = command.pair(*text, '~');
    // The second number counts only when the text holds a `~`: "40~10" gives {40, 10}, while "40"
    // gives {40, 0}.
    return {pair.x, text->find('~') == text->npos ? 0 : pair.y};
}

void readEmitter(Command& command, ParticleStyle& style, PictureStore& pictures) {
    style.additive = command.takeFlag("additive");
    style.picture = pictures.require(command.takeWord("a picture"), command);
    // An option left out keeps what the style already holds, so a second command starts from the
    // first one's numbers.
    style.count = static_cast<int>(command.takeNumber("count", style.count));
    style.duration = command.takeNumber("duration", style.duration);
    style.life = takeVaried(command, "life", style.life);
    style.angle = takeVaried(command, "angle", style.angle);
    style.speed = takeVaried(command, "speed", style.speed);
    style.spin = takeVaried(command, "spin", style.spin);
    style.startSize = takeVaried(command, "size", style.startSize);
    // Falls back on the start size read just above, so this line has to stay below it: with "size
    // 20" alone, particles keep their size.
    style.endSize = takeVaried(command, "end", style.startSize);
    style.area = command.pair(command.take("area").value_or("0"), ',');
    style.gravity = command.pair(command.take("gravity").value_or("0"), ',');
    style.startColor = takeColor(command, "color").value_or(Rgba::grey(1)).toColor();
    // A clear colour has lost its hue, so fading away keeps the first one.
    const Rgba last = takeColor(command, "fade").value_or(Rgba{});
    style.endColor = last.a > 0 ? last.toColor() : style.startColor.withAlpha(0);
}

} // namespace

ParticleStyle readParticles(Passage body, const Scope& scope, PictureStore& pictures) {
    ParticleStyle style;
    forEachExpanded(body, scope, {"emit"},
                    [&](Command& command, const Scope&) { readEmitter(command, style, pictures); });
    // The picture is still null only when no command was read.
    if (!style.picture)
        body.fail("the row emits nothing");
    return style;
}

} // namespace quillan::art
