#pragma once

#include "engine/scroll_view.h"

namespace quillan {

class Sprite;

/// The outfits of one part, three to a row, each with its price or the reason why it has none.
class OutfitList : public ScrollView {
public:
    OutfitList(int part, Size window, const std::function<void(int outfit)>& onPressed);

    /// Frames and ticks the outfit, and brings its price tag up to date.
    void preview(int outfit);
    int previewed() const { return previewed_; }
    Sprite* thumb(int outfit) const { return thumbs_[outfit].button; }

private:
    struct Thumb {
        Sprite* button;
        Sprite* priceTag;
    };

    void showPrice(int outfit);

    int part_;
    int previewed_ = 0;
    std::vector<Thumb> thumbs_;
    Sprite* tick_;
};

} // namespace quillan
