/*
 * Reads a figure's table into SkeletonData: bones, slots with their pictures, and animations.
 * readFigure sets the box from the row's size, and FigureReader walks the expanded commands once,
 * in written order. Names are turned into indexes or pictures on the spot, so a bone must come
 * before its children and slots, and bones, slots and looks before the animations that use them.
 * Pictures drawn in the table are handed to the PictureStore, and the figure keeps pointers to
 * them.
 */
#include "platform/art/figure_reader.h"

#include <map>
#include <set>

#include "platform/art/placement.h"

namespace quillan::art {
namespace {

struct WrittenKey {
    float time;
    std::string value;
};

/// Keys without a time of their own are spread evenly: from end to end for a `smooth` track, else in equal spells.
std::vector<WrittenKey> takeKeys(Command& command, float duration, bool smooth) {
    if (command.words.empty())
        command.fail("'" + command.kind.text + "' needs keys");
    // Three untimed keys over a duration of 2 fall at 0, 1 and 2 when smooth, else at 0, 0.67 and
    // 1.33. The max avoids dividing by zero for a single smooth key.
    const std::size_t spells = std::max<std::size_t>(command.words.size() - (smooth ? 1 : 0), 1);
    std::vector<WrittenKey> keys;
    for (const Word& word : command.words) {
        // 0.5:10,20 is the value 10,20 at time 0.5; a timed key still takes up a place in the even
        // spread of the others.
        const std::size_t colon = word.text.find(':');
        if (colon == word.text.npos)
            keys.push_back({duration * keys.size() / spells, word.text});
        else
            keys.push_back({command.number(word.text.substr(0, colon)), word.text.substr(colon + 1)});
    }
    command.words.clear();
    std::stable_sort(keys.begin(), keys.end(),
                     [](const WrittenKey& a, const WrittenKey& b) { return a.time < b.time; });
    return keys;
}

/// The keys of one of a bone's movements, by time.
using Curve = std::map<float, Vec2>;

Vec2 valueAt(const Curve& curve, float time, Vec2 atRest) {
    if (curve.empty())
        return atRest;
    // lower_bound gives the first key at or after time. Before the first key and after the last,
    // the nearest value holds; between (0,0) at 0 and (10,0) at 1, time 0.25 gives (2.5,0).
    const auto next = curve.lower_bound(time);
    if (next == curve.begin() || next == curve.end())
        return next == curve.end() ? curve.rbegin()->second : next->second;
    const auto last = std::prev(next);
    return last->second + (next->second - last->second) * ((time - last->first) / (next->first - last->first));
}

struct BoneCurves {
    Curve move, turn, scale;

    // A key carries all three movements, so a time used by one curve gets values from the others
    // too: move at 0 and 1 with turn at 0.5 makes three keys. A curve without keys gives its rest
    // value: no move, no turn, or scale 1.
    std::vector<SkeletonData::BoneTrack::Key> merged() const {
        std::set<float> times;
        for (const Curve* curve : {&move, &turn, &scale})
            for (const auto& key : *curve)
                times.insert(key.first);
        std::vector<SkeletonData::BoneTrack::Key> keys;
        for (const float time : times)
            keys.push_back({time, {valueAt(move, time, {}), valueAt(turn, time, {}).x, valueAt(scale, time, {1, 1})}});
        return keys;
    }
};

template <class Part>
int indexOf(const std::vector<Part>& parts, const std::string& name, const Command& by) {
    const auto found = std::find_if(parts.begin(), parts.end(), [&](const Part& part) { return part.name == name; });
    if (found == parts.end())
        by.fail("the figure has no '" + name + "' yet");
    return static_cast<int>(found - parts.begin());
}

std::optional<Vec2> takePair(Command& command, char separator) {
    // A measure with a comma is a place, one without is a size, so 10,20 and 40x30 can stand in
    // one statement in either order.
    const auto found = std::find_if(command.words.begin(), command.words.end(), [&](const Word& word) {
        return isMeasure(word) && (word.text.find(',') != word.text.npos) == (separator == ',');
    });
    if (found == command.words.end())
        return std::nullopt;
    const Vec2 pair = command.pair(found->text.substr(0, found->text.find('p')), separator);
    command.words.erase(found);
    return pair;
}

Pose takePose(Command& command) {
    Pose pose{takePair(command, ',').value_or(Vec2{}), command.takeNumber("rot", 0),
              command.pair(command.take("scale").value_or("1"), ',')};
    // scale=2 with flip gives -2,2, a mirror image from left to right.
    pose.scale.x *= command.takeFlag("flip") ? -1 : 1;
    return pose;
}

class FigureReader {
public:
    FigureReader(std::string_view name, Size size, PictureStore& pictures) : name_(name), pictures_(pictures) {
        // The origin starts at the middle of the lower edge: a width of 100 runs from -50 to 50.
        // An origin command replaces this, 30,10 giving bounds that start at -30,-10.
        figure_.bounds = {{-size.width / 2, 0}, size};
    }

    SkeletonData read(Passage body, const Scope& scope) {
        forEachExpanded(body, scope, {"origin", "bone", "slot", "look", "anim"},
                        [&](Command& command, const Scope& current) {
                            const std::string& kind = command.kind.text;
                            if (kind == "origin")
                                figure_.bounds.origin = -command.pair(command.takeWord("a place"), ',');
                            else if (kind == "bone")
                                readBone(command);
                            else if (kind == "slot")
                                readSlot(command, current);
                            else if (kind == "look")
                                readLook(command, current);
                            else
                                readAnimation(command, current);
                        });
        return std::move(figure_);
    }

private:
    void readBone(Command& command) {
        // takePose removes its measure from the words, so the next one left is the parent.
        SkeletonData::Bone bone{.name = command.takeWord("a name"), .rest = takePose(command)};
        if (!command.takeFlag("none") && !command.words.empty())
            bone.parent = indexOf(figure_.bones, command.takeWord("a parent"), command);
        figure_.bones.push_back(std::move(bone));
    }

    void readSlot(Command& command, const Scope& scope) {
        SkeletonData::Slot slot{.name = command.takeWord("a name"),
                                .bone = indexOf(figure_.bones, command.takeWord("a bone"), command),
                                .pose = takePose(command)};
        slot.picture = takePicture(command, slot.name, scope);
        // The slot's own picture becomes a look under the slot's name, so a show track can go back
        // to it; emplace leaves an earlier look of that name alone.
        looks_.emplace(slot.name, slot.picture);
        figure_.slots.push_back(std::move(slot));
    }

    void readLook(Command& command, const Scope& scope) {
        const std::string name = command.takeWord("a name");
        looks_[name] = takePicture(command, name, scope);
    }

    const Picture* takePicture(Command& command, const std::string& part, Scope scope) {
        const std::optional<Vec2> size = takePair(command, 'x');
        // scope is a copy, so this box applies to the part's own drawing alone.
        scope.box = size ? Size{size->x, size->y} : figure_.bounds.size;
        if (scope.box.isEmpty())
            command.fail("'" + part + "' has an empty size");
        if (command.takeFlag("none"))
            return nullptr;
        if (!command.words.empty())
            return pictures_.require(command.takeWord("a picture"), command);
        if (command.block.trimmed().text.empty())
            return nullptr;
        return pictures_.add(name_ + "#" + part, {command.block, std::move(scope)});
    }

    void readAnimation(Command& command, const Scope& scope) {
        if (command.words.size() < 2 || command.number(command.words.back().text) <= 0)
            command.fail("an animation needs a name and a length");
        SkeletonData::Animation animation{.duration = command.number(command.words.back().text)};
        command.words.pop_back();

        // Keyed by bone index, so separate tracks for one bone are merged before its keys are
        // written.
        std::map<int, BoneCurves> curves;
        forEachExpanded(command.block, scope, {"move", "turn", "scale", "show"}, [&](Command& track, const Scope&) {
            const std::string& kind = track.kind.text;
            if (kind == "show")
                return animation.slots.push_back(readSlotTrack(track, animation.duration));
            BoneCurves& bone = curves[indexOf(figure_.bones, track.takeWord("a bone"), track)];
            Curve& curve = kind == "move" ? bone.move : kind == "turn" ? bone.turn : bone.scale;
            for (const WrittenKey& key : takeKeys(track, animation.duration, true))
                curve[key.time] = track.pair(key.value, ',');
        });
        for (const auto& [bone, written] : curves)
            animation.bones.push_back({bone, written.merged()});

        // A figure may replace an animation of its rig.
        while (!command.words.empty()) {
            // Each name before the length gets its own copy: walk stroll 1.2 adds two animations
            // alike but for the name.
            animation.name = command.takeWord("a name");
            std::erase_if(figure_.animations, [&](const auto& earlier) { return earlier.name == animation.name; });
            figure_.animations.push_back(animation);
        }
    }

    SkeletonData::SlotTrack readSlotTrack(Command& command, float duration) {
        SkeletonData::SlotTrack track{indexOf(figure_.slots, command.takeWord("a slot"), command)};
        for (const WrittenKey& key : takeKeys(command, duration, false)) {
            const auto look = looks_.find(key.value);
            // Looks are tried before the store, and none is a look without a picture. The pointer
            // is settled here, so a later look of that name leaves this track as it is.
            track.keys.push_back(
                {key.time, look != looks_.end() ? look->second : pictures_.require(key.value, command)});
        }
        return track;
    }

    std::string name_;
    PictureStore& pictures_;
    SkeletonData figure_;
    StringMap<const Picture*> looks_{{"none", nullptr}};
};

} // namespace

SkeletonData readFigure(std::string_view name, const ArtTables::Row& row, Scope scope, PictureStore& pictures) {
    scope.box = scope.readSize(row.size);
    return FigureReader(name, scope.box, pictures).read(row.body, scope);
}

} // namespace quillan::art
