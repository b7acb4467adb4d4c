/*
 * Works out where a layer lies in its box, and the transforms that put its copies there. The
 * constructor does all the reading: first the flags, then the places and sizes, which it removes
 * from the command's words, then the options for copies. Lengths are percentages of the box unless
 * they carry a `p` for points. The layer itself is drawn in a space of its own that begins at its
 * rectangle's corner; `copies` leads from there to the box, and `fit` leads into it from some
 * content's size.
 */
#include "platform/art/placement.h"

#include <algorithm>

#include "engine/random.h"

namespace quillan::art {
namespace {

// In degrees: the full turn divided by the square of the golden ratio.
constexpr float kGoldenAngle = 137.508f;
// The most that a scattered copy leans to either side, in degrees.
constexpr float kScatterTilt = 35;

float readLength(const Command& command, std::string_view text, float whole, bool inPoints) {
    // A unit on the number itself beats the one passed in. Of a whole of 200, "30" and "30%" are
    // 60 points, and "30p" is 30.
    if (text.ends_with('p') || text.ends_with('%')) {
        inPoints = text.ends_with('p');
        text.remove_suffix(1);
    }
    return command.number(text) * (inPoints ? 1 : whole / 100);
}

Vec2 readLengths(const Command& command, std::string_view text, char separator, Size whole) {
    const std::vector<std::string_view> parts = splitAt(text, separator);
    if (parts.size() != 2)
        command.fail("'" + std::string(text) + "' should be two numbers");
    // A `p` at the end holds for both numbers, so "30,60p" is all in points, while "30%,60p" keeps
    // its percentage.
    const bool inPoints = text.ends_with('p');
    return {readLength(command, parts[0], whole.width, inPoints),
            readLength(command, parts[1], whole.height, inPoints)};
}

/// A `p` after a path's last point holds for all of them.
void shareLastUnit(std::vector<Word>& words) {
    const auto last = std::find_if(words.rbegin(), words.rend(), isMeasure);
    if (last == words.rend() || !last->text.ends_with('p'))
        return;
    // Words that end in a unit of their own are left alone: "10,20 30,40p" becomes "10,20p
    // 30,40p", but "10,20%" stays.
    for (Word& word : words)
        if (isMeasure(word) && isDigit(word.text.back()))
            word.text += 'p';
}

} // namespace

bool isMeasure(const Word& word) {
    // Needs a digit, so that words like "x" or "p" are not taken for measures. Quoted text never
    // is one, even "2024".
    return !word.quoted && word.text.find_first_not_of("0123456789.,-xp%") == word.text.npos &&
           std::any_of(word.text.begin(), word.text.end(), isDigit);
}

Placement::Placement(Command& command, Size box, bool isPath, float margin)
    : box_(box), standsOnFoot_(command.takeFlag("foot")), stretches_(command.takeFlag("stretch")),
      mirror_(command.takeFlag("flip") ? -1 : 1, command.takeFlag("flipy") ? -1 : 1),
      rotation_(command.takeNumber("rot", 0)) {
    readPlace(command, isPath, margin);
    readCopies(command);
}

Vec2 Placement::readPoint(const Command& command, std::string_view text) const {
    return readLengths(command, text, ',', box_);
}

Size Placement::readSize(const Command& command, std::string_view text) const {
    if (text.find('x') == text.npos) {
        // One number makes a square, measured against the shorter side: in a box of 200 by 100,
        // "50" is 50 by 50.
        const float side = readLength(command, text, std::min(box_.width, box_.height), false);
        return {side, side};
    }
    const Vec2 sides = readLengths(command, text, 'x', box_);
    return {sides.x, sides.y};
}

void Placement::readPlace(Command& command, bool isPath, float margin) {
    // Before the loop, which turns each word into points as it meets it.
    if (isPath)
        shareLastUnit(command.words);
    std::optional<Size> size;
    for (const Word& word : command.words) {
        if (!isMeasure(word))
            continue;
        if (const std::size_t dots = word.text.find(".."); dots != word.text.npos) {
            // The unit at the end also covers the first corner if that has none: "10,10..50,30p"
            // is read as "10,10p" and "50,30p". The index check is for a word that begins with the
            // dots.
            const std::string unit = word.text.ends_with('p') && isDigit(word.text[dots ? dots - 1 : 0]) ? "p" : "";
            // Taking the bounds lets the two corners come in either order.
            const Rect span = boundsOf(
                {readPoint(command, word.text.substr(0, dots) + unit), readPoint(command, word.text.substr(dots + 2))});
            points_.push_back(span.centre());
            size = span.size;
        } else if (word.text.find(',') != word.text.npos) {
            points_.push_back(readPoint(command, word.text));
        } else {
            size = readSize(command, word.text);
        }
    }
    // Later readers of the command find only the words that are not measures.
    std::erase_if(command.words, isMeasure);

    if (isPath) {
        // A span sets a size too, so it is turned down here as well.
        if (points_.size() < 2 || size)
            command.fail("'" + command.kind.text + "' needs two or more points and no size");
        // The rectangle keeps where the path lies in the box, and the points are then moved so
        // that they count from its corner.
        rect_ = boundsOf(points_);
        for (Vec2& point : points_)
            point += -rect_.origin;
        return;
    }
    if (points_.size() > 1)
        command.fail("'" + command.kind.text + "' has more than one place");
    fillsBox_ = !size && points_.empty();
    // The margin is only for layers without a size. It comes off both sides: in a box 100 wide, a
    // margin of 5 leaves 90.
    const float inset = command.takeNumber("inset", 0) + (size ? 0 : margin);
    const Size outer = size.value_or(box_);
    Vec2 centre = box_.centre();
    // With `foot`, the place is the middle of the bottom edge, so the centre goes up by half the
    // height: 40 tall at height 0 has its centre at 20. Without a place, it stands on the bottom
    // of the box.
    if (!points_.empty() || standsOnFoot_)
        centre =
            (points_.empty() ? Vec2{centre.x, 0} : points_.front()) + Vec2{0, standsOnFoot_ ? outer.height / 2 : 0};
    // An inset larger than half the layer gives an empty rectangle instead of a negative size.
    rect_.size = {std::max(outer.width - 2 * inset, 0.f), std::max(outer.height - 2 * inset, 0.f)};
    rect_.origin = centre - rect_.size.centre();
}

void Placement::readCopies(Command& command) {
    repeats_ = static_cast<int>(command.takeNumber("repeat", 1));
    step_ = readPoint(command, command.take("by").value_or("0,0"));
    turn_ = command.takeNumber("turn", 0);
    scattered_ = static_cast<int>(command.takeNumber("scatter", 0));
    scatterArea_ = readSize(command, command.take("in").value_or("80x80"));
    seed_ = static_cast<int>(command.takeNumber("seed", 1));
}

std::vector<Affine> Placement::copies() const {
    const auto placed = [&](Vec2 offset, float tilt) {
        return Affine::of(rect_.centre() + offset, mirror_, rotation_ + tilt, rect_.size.centre());
    };
    std::vector<Affine> copies;
    // Scattering takes precedence, and `repeat` is then ignored.
    if (scattered_ <= 0) {
        // Copy 0 is neither moved nor turned. Six copies with a turn of 60 make a full ring around
        // the box's centre.
        for (int copy = 0; copy < repeats_; ++copy)
            copies.push_back(Affine::of(box_.centre(), {1, 1}, turn_ * copy, box_.centre()) * placed(step_ * copy, 0));
        return copies;
    }
    // A sunflower's spiral looks random yet leaves neither clumps nor holes.
    Random random(seed_);
    const float start = 360 * random.unit();
    for (int copy = 0; copy < scattered_; ++copy) {
        const float angle = (start + kGoldenAngle * copy + 24 * random.unit()) * kRadiansPerDegree;
        // The root spreads the copies evenly over the area rather than crowding them in the
        // middle. Four copies lie at 0.18 to 0.47 of the area's size, so none is centred beyond
        // its edge.
        const float radius = std::sqrt((copy + 0.5f) / scattered_) / 2;
        const Vec2 offset{std::cos(angle) * scatterArea_.width, std::sin(angle) * scatterArea_.height};
        copies.push_back(placed(offset * radius, kScatterTilt * (2 * random.unit() - 1)));
    }
    // Lower copies are nearer, so they are drawn later.
    const Vec2 middle = rect_.size.centre();
    // Stable, so copies at equal heights keep the spiral's order.
    std::stable_sort(copies.begin(), copies.end(),
                     [&](const Affine& a, const Affine& b) { return a.apply(middle).y > b.apply(middle).y; });
    return copies;
}

Affine Placement::fit(Size content) const {
    Vec2 scale{rect_.size.width / content.width, rect_.size.height / content.height};
    // The smaller scale keeps the proportions and fits both ways: 100 by 50 into 50 by 50 gives
    // 0.5, not 1. The content must have a width and a height, as both are divided by.
    if (!stretches_)
        scale.x = scale.y = std::min(scale.x, scale.y);
    // The height at which content and rectangle are lined up: their bottom edges with `foot`,
    // otherwise their middles.
    const float level = standsOnFoot_ ? 0 : 0.5f;
    return Affine::of({rect_.size.width / 2, rect_.size.height * level}, scale, 0,
                      {content.width / 2, content.height * level});
}

} // namespace quillan::art
