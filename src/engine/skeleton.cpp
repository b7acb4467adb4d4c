/*
 * Plays keyed animations on a tree of bones and draws the pictures hung on it. update() only moves
 * the clocks of the tracks and marks the pose stale; pose() works out bones and pictures when
 * draw() or a bone query next needs them. Code that changes a track must therefore clear posed_.
 * The track entries point to animations inside the figure's data, which must stay in place while
 * the skeleton lives.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/easing.h"

namespace quillan {
namespace {

const SkeletonData kNoFigure;

Affine transformOf(const Pose& pose) {
    return Affine::of(pose.position, pose.scale, -pose.rotation);
}

// Finds the first key later than `time` and eases towards it from the key before. A track without
// keys gives the neutral pose, which leaves the bone at rest; before the first key or after the
// last, that key holds.
Pose sample(const SkeletonData::BoneTrack& track, float time) {
    const auto& keys = track.keys;
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.empty() ? Pose{} : next->pose;
    const auto& last = next[-1];
    if (next == keys.end())
        return last.pose;
    // The search gives last.time <= time < next->time, so the divisor is above zero even when two
    // keys share a time. Between keys at 1 and 3, time 2 gives 0.5 before easing.
    const float t = eased(Ease::SineInOut, (time - last.time) / (next->time - last.time));
    // Degrees are blended as plain numbers, not by the shorter way round: 350 to 10 passes through
    // 180.
    return {last.pose.position + (next->pose.position - last.pose.position) * t,
            std::lerp(last.pose.rotation, next->pose.rotation, t),
            last.pose.scale + (next->pose.scale - last.pose.scale) * t};
}

} // namespace

Skeleton::Skeleton(std::string_view jsonFile) : data_(assets().skeleton(jsonFile)) {
    if (!data_)
        data_ = &kNoFigure;
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    scheduleUpdate();
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view name) const {
    for (const auto& animation : data_->animations)
        if (animation.name == name)
            return &animation;
    return nullptr;
}

// May reallocate tracks_, so hold no reference to another track across the call. It clears posed_
// because its callers go on to change the track.
Skeleton::Track& Skeleton::trackAt(int track) {
    if (track >= std::ssize(tracks_))
        tracks_.resize(track + 1);
    posed_ = false;
    return tracks_[track];
}

const Skeleton::Track* Skeleton::playingTrack(int track) const {
    return track < std::ssize(tracks_) && !tracks_[track].entries.empty() ? &tracks_[track] : nullptr;
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (const auto* animation = findAnimation(name))
        trackAt(track) = {{{animation, loop}}};
}

void Skeleton::queueAnimation(int track, std::string_view name, bool loop) {
    if (const auto* animation = findAnimation(name))
        trackAt(track).entries.push_back({animation, loop});
}

void Skeleton::clearTracks() {
    tracks_.clear();
    posed_ = false;
}

std::string_view Skeleton::currentAnimation(int track) const {
    const Track* playing = playingTrack(track);
    return playing ? std::string_view(playing->entries[0].animation->name) : std::string_view();
}

bool Skeleton::isFinished(int track) const {
    const Track* playing = playingTrack(track);
    return !playing || (playing->entries.size() == 1 && playing->time >= playing->entries[0].animation->duration);
}

bool Skeleton::hasQueued(int track) const {
    const Track* playing = playingTrack(track);
    return playing && playing->entries.size() > 1;
}

float Skeleton::animationDuration(std::string_view name) const {
    const auto* animation = findAnimation(name);
    return animation ? animation->duration : 0;
}

void Skeleton::update(float seconds) {
    posed_ = false;
    for (Track& track : tracks_) {
        if (track.entries.empty())
            continue;
        const float duration = track.entries[0].animation->duration;
        track.time += seconds;
        if (track.time < duration)
            continue;
        // The overshoot carries over: with a duration of 1, time 0.9 plus 0.25 starts the next
        // entry at 0.15. At most one entry is dropped per update.
        if (track.entries.size() > 1) {
            track.entries.erase(track.entries.begin());
            track.time -= duration;
        } else {
            track.time = track.entries[0].loop ? std::fmod(track.time, duration) : duration;
        }
    }
}

int Skeleton::findBone(std::string_view name) const {
    for (int bone = 0; bone < std::ssize(data_->bones); ++bone)
        if (data_->bones[bone].name == name)
            return bone;
    return -1;
}

Pose Skeleton::bonePose(int bone) const {
    pose();
    return bones_[bone].local;
}

Vec2 Skeleton::bonePosition(int bone) const {
    pose();
    return bones_[bone].transform.apply(Vec2{});
}

void Skeleton::pose() const {
    if (posed_)
        return;
    posed_ = true;
    // Starting again from rest undoes what a replaced or cleared animation had set.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i].local = data_->bones[i].rest;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].picture = data_->slots[i].picture;
    for (const Track& track : tracks_)
        if (!track.entries.empty())
            applyTrack(track);
    // A parent has the lower index, so its transform is already worked out when a child needs it.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = data_->bones[i].parent;
        const Affine local = transformOf(bones_[i].local);
        bones_[i].transform = parent < 0 ? local : bones_[parent].transform * local;
    }
}

// Sets the bones it moves from their rest pose, without adding to a lower track; bones it doesn't
// move keep what the lower track gave them. Rest rotation 10 and key 20 give 30; rest scale 2 and
// key 0.5 give 1.
void Skeleton::applyTrack(const Track& track) const {
    const SkeletonData::Animation& animation = *track.entries[0].animation;
    for (const auto& moves : animation.bones) {
        const Pose& rest = data_->bones[moves.bone].rest;
        const Pose key = sample(moves, track.time);
        bones_[moves.bone].local = {rest.position + key.position,
                                    rest.rotation + key.rotation,
                                    {rest.scale.x * key.scale.x, rest.scale.y * key.scale.y}};
    }
    for (const auto& swaps : animation.slots)
        for (const auto& key : swaps.keys)
            if (key.time <= track.time)
                slots_[swaps.slot].picture = key.picture;
}

void Skeleton::draw(Canvas& canvas, const Brush& brush) const {
    // Leaving before pose() spares a figure parked far to the right the work.
    if (brush.transform.tx > kParked.x / 2)
        return;
    pose();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Picture* picture = slots_[i].picture;
        if (!slots_[i].visible || !picture || picture->blank)
            continue;
        const auto& [position, rotation, scale] = data_->slots[i].pose;
        // The transforms below apply from the right: picture to bone, bone to figure, figure to
        // canvas.
        const Affine onBone = Affine::of(position, scale, -rotation, picture->size.centre());
        canvas.drawPicture(*picture, {{}, picture->size},
                           {brush.transform * bones_[data_->slots[i].bone].transform * onBone, brush.tint});
    }
}

} // namespace quillan
