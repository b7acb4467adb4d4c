#pragma once

#include "core/ms_sprite.h"

namespace quillan {

class Label;

/// A restaurant on the world map: its stars and levels when it is open, its price when it is not.
class CountryCard : public MSSprite {
public:
    explicit CountryCard(int truck);

    int truck() const { return truck_; }
    /// Hidden when the publisher has no video of the restaurant.
    Node* previewButton() const { return preview_; }

    /// Shows what the records say now.
    void CheckTruckStatus();

private:
    void addRequirements();
    void addProgress();

    int truck_;
    Node* whileClosed_;
    Node* whileOpen_;
    Node* preview_;
    Node* download_ = nullptr;
    Label* stars_ = nullptr;
};

} // namespace quillan
