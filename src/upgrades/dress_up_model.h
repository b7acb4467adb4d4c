#pragma once

#include "engine/skeleton.h"

namespace quillan {

/// The chef in front of the mirror, posing while she tries outfits on.
class DressUpModel : public Skeleton {
public:
    DressUpModel();

    void ChangeCharDress(int part, int outfit);

private:
    void Animation_Random();
    void strikePose();
};

} // namespace quillan
