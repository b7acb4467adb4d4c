#pragma once

#include <vector>

#include "records/outfits.h"

namespace quillan {

struct OutfitBenefit {
    DressUpBenefitCode code;
    int value;
};

/// The outfit's two benefits; none for an outfit that is not on offer.
std::vector<OutfitBenefit> getDressBenefitsT1(int part, int outfit);

/// Stores the totals of what the chef wears, bought or on loan. The free outfits bring nothing.
void calculateDressBenefitsT1();

} // namespace quillan
