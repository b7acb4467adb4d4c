#pragma once

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace quillan {

/// A place relative to a parent. As everywhere in a skeleton, rotation is in degrees counter-clockwise.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// A figure: pictures hung on bones, and the animations that move them.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// The index of an earlier bone, or -1.
        int parent = -1;
        Pose rest;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        /// May be null.
        const Picture* picture = nullptr;
        /// Of the picture's middle on the bone.
        Pose pose;
    };
    /// Moves one bone. A key's position and rotation add to the rest pose, and its scale multiplies it.
    struct BoneTrack {
        struct Key {
            float time = 0;
            Pose pose;
        };
        int bone = 0;
        /// In order of time; the bone eases from each to the next.
        std::vector<Key> keys;
    };
    /// Swaps one slot's picture, for a face or a blink.
    struct SlotTrack {
        struct Key {
            float time = 0;
            const Picture* picture = nullptr;
        };
        int slot = 0;
        std::vector<Key> keys;
    };
    struct Animation {
        std::string name;
        float duration = 1;
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
    };

    /// The figure's box around its origin.
    Rect bounds;
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

} // namespace quillan
