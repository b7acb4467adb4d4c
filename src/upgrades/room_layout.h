#pragma once

#include <optional>
#include <span>

#include "catalogue/item_ids.h"
#include "engine/node.h"

namespace quillan {

/// Where an item's tag hangs, in the item's own coordinates.
struct TagSpot {
    Vec2 at;
    bool opensUpwards = false;
    float scale = 1;
    /// Its exclamation mark draws above the whole screen, so it has to hide while the upgrade popup is open.
    bool markStandsOut = false;
};

/// How an item looks until it is bought. As a rule it is a faint preview, and absent in play.
struct Unbought {
    /// Replaces the item's own picture.
    const char* picture = nullptr;
    int opacity = 70;
    bool showsInPlay = false;
    /// Lies at the item's place, as part of the scenery.
    const char* standIn = nullptr;
    int standInDepth = 0;
};

/// A part of the building, which is there from the start in a plain form.
constexpr Unbought plain(const char* picture) {
    return {.picture = picture, .opacity = 255, .showsInPlay = true};
}

constexpr Unbought replacedBy(const char* standIn, int depth) {
    return {.opacity = 0, .standIn = standIn, .standInDepth = depth};
}

/// A picture that cannot be bought.
struct Scenery {
    const char* picture;
    Placement place;
    /// The interior item whose level, 0 to 3, fills the `%d` of `picture`. Below `fromLevel` it is hidden.
    int follows = 0;
    int fromLevel = 0;
    const char* blinksWith = nullptr;
};

/// A screen that shows the restaurant's dishes in turn.
struct DishDisplay {
    const char* firstPicture;
    /// The middle of its lower edge.
    Vec2 at;
    IdRange dishes;
};

/// One sprite of an interior item. An item may have several, which share its level.
struct RoomItem {
    int id;
    Placement place;
    std::optional<TagSpot> tag;
    Unbought unbought;
    /// A format that takes the level, for a copy that is not drawn with the item's own pictures.
    const char* picture = nullptr;
    const Scenery* backing = nullptr;
    const DishDisplay* display = nullptr;
};

/// At equal depth the scenery covers the items, and a later row an earlier one.
struct RoomLayout {
    std::span<const RoomItem> items;
    std::span<const Scenery> scenery;
};

/// The dining room of a restaurant; an empty one for a number that is no restaurant's.
RoomLayout TruckConfig(int truck);

} // namespace quillan
