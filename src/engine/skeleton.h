#pragma once

#include "engine/node.h"
#include "engine/skeleton_data.h"

namespace quillan {

/// An animated figure, standing with its origin at its position. An unknown file gives an empty one.
class Skeleton : public Node {
public:
    explicit Skeleton(std::string_view jsonFile);

    const SkeletonData& data() const { return *data_; }

    /// Replaces what the track plays and drops its queue. Higher tracks win; an unknown animation is ignored.
    void setAnimation(int track, std::string_view name, bool loop = false);
    /// Plays the animation when those before it on the track have ended.
    void queueAnimation(int track, std::string_view name, bool loop = false);
    void clearTracks();
    /// An animation that has ended stays current and holds its last pose. Empty when there is none.
    std::string_view currentAnimation(int track) const;
    bool isFinished(int track) const;
    bool hasQueued(int track) const;
    /// 0 for an unknown animation.
    float animationDuration(std::string_view name) const;

    /// By the slot's index in the data.
    void setSlotVisible(int slot, bool visible) { slots_[slot].visible = visible; }
    bool isSlotVisible(int slot) const { return slots_[slot].visible; }

    /// The bone's index in the data, or -1.
    int findBone(std::string_view name) const;
    /// Relative to its parent bone.
    Pose bonePose(int bone) const;
    /// In the skeleton's own space.
    Vec2 bonePosition(int bone) const;

    void draw(Canvas& canvas, const Brush& brush) const override;

protected:
    Rect bounds() const override { return data_->bounds; }

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        bool loop;
    };
    struct Track {
        /// The current one, then its queue.
        std::vector<Entry> entries;
        float time = 0;
    };
    struct BoneState {
        Pose local;
        Affine transform;
    };
    struct SlotState {
        const Picture* picture = nullptr;
        bool visible = true;
    };

    void update(float seconds) override;
    const SkeletonData::Animation* findAnimation(std::string_view name) const;
    const Track* playingTrack(int track) const;
    Track& trackAt(int track);
    void pose() const;
    void applyTrack(const Track& track) const;

    const SkeletonData* data_;
    std::vector<Track> tracks_;
    // The pose is worked out only when somebody asks for it.
    mutable std::vector<BoneState> bones_;
    mutable std::vector<SlotState> slots_;
    mutable bool posed_ = false;
};

} // namespace quillan
