#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "engine/layer.h"
#include "upgrades/room_layout.h"

namespace quillan {

/// The running restaurant's dining room, furnished as far as the player has bought it. It takes no touches, and 0.2 s
/// after it is built it turns the music down; whoever shows it turns the music up again.
class DiningRoom : public Layer {
public:
    enum class Use {
        /// Behind a kitchen: only what the player owns.
        Backdrop,
        /// On the decoration screen: also previews of what is for sale.
        Showroom,
    };

    struct Furnishing {
        const RoomItem* item;
        MSSprite* sprite;
        Node* standIn = nullptr;
        Node* dishDisplay = nullptr;
    };

    explicit DiningRoom(Use use = Use::Backdrop);

    /// In the order of the layout's items.
    std::span<const Furnishing> furnishings() const { return furnishings_; }
    /// Redraws an item, with a sparkle, after a level of it was bought.
    void UpdateItem(int id);

private:
    struct Fixture {
        const Scenery* scenery;
        MSSprite* sprite;
    };

    void createPlayarea(const RoomLayout& layout);
    void addItem(const RoomItem& item);
    void addScenery(const Scenery& scenery);
    void PlayAreaSetup();

    std::vector<Furnishing> furnishings_;
    /// The scenery that changes with an item.
    std::vector<Fixture> followers_;
};

} // namespace quillan
