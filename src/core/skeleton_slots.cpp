/*
 * Shows and hides parts of a skeleton by slot name. The four public functions only choose the kind
 * of match and the visibility for one shared loop. They use the skeleton without a check, so it
 * must not be null.
 */
#include "core/skeleton_slots.h"

#include "engine/skeleton.h"

namespace quillan {
namespace {

enum class Match { Whole, Part };

void setSlotsVisible(Skeleton* skeleton, std::string_view text, Match match, bool visible) {
    int index = 0;
    // Does not stop at the first match, so slots sharing a name change together. The index keeps
    // step with the slot list because setSlotVisible takes a position, not a name.
    for (const auto& slot : skeleton->data().slots) {
        // In part matching "arm" finds both "left_arm" and "armour", and an empty text finds every
        // slot.
        if (match == Match::Whole ? slot.name == text : slot.name.find(text) != std::string::npos)
            skeleton->setSlotVisible(index, visible);
        ++index;
    }
}

} // namespace

void HideSlot(Skeleton* skeleton, std::string_view name) {
    setSlotsVisible(skeleton, name, Match::Whole, false);
}

void ShowSlot(Skeleton* skeleton, std::string_view name) {
    setSlotsVisible(skeleton, name, Match::Whole, true);
}

void HideSlotSubStr(Skeleton* skeleton, std::string_view text) {
    setSlotsVisible(skeleton, text, Match::Part, false);
}

void ShowSlotSubStr(Skeleton* skeleton, std::string_view text) {
    setSlotsVisible(skeleton, text, Match::Part, true);
}

float GetAnimationDuration(const Skeleton* skeleton, std::string_view animation) {
    return skeleton->animationDuration(animation);
}

} // namespace quillan
