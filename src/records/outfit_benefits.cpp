/*
 * Works out what the worn outfits add to coins, level time, patience and chef speed. A table gives
 * each outfit two kinds of benefit, and its position in the table sets their size. The totals are
 * rebuilt from the stored selection, price, purchase and loan records, so they have to be
 * recalculated after one of these changes.
 */
#include "records/outfit_benefits.h"

#include <span>

namespace quillan {
namespace {

constexpr auto kCoins = DressUpBenefitCode::Coins;
constexpr auto kTime = DressUpBenefitCode::LevelTime;
constexpr auto kPatience = DressUpBenefitCode::CustomerPatience;
constexpr auto kSpeed = DressUpBenefitCode::ChefSpeed;

using Codes = std::array<DressUpBenefitCode, 2>;

constexpr Codes kClothes[] = {{kCoins, kTime},     {kPatience, kCoins}, {kTime, kPatience}, {kTime, kCoins},
                              {kCoins, kPatience}, {kTime, kPatience},  {kCoins, kTime},    {kCoins, kPatience},
                              {kPatience, kTime},  {kPatience, kCoins}};
constexpr Codes kHair[] = {{kCoins, kTime}, {kPatience, kCoins}, {kCoins, kPatience},
                           {kTime, kCoins}, {kCoins, kPatience}, {kTime, kPatience},
                           {kCoins, kTime}, {kPatience, kTime},  {kCoins, kTime}};
constexpr Codes kAprons[] = {{kCoins, kTime},     {kPatience, kSpeed}, {kCoins, kPatience}, {kTime, kSpeed},
                             {kCoins, kPatience}, {kTime, kSpeed},     {kPatience, kTime},  {kCoins, kSpeed}};
constexpr Codes kShoes[] = {{kCoins, kTime},  {kPatience, kSpeed}, {kTime, kSpeed}, {kTime, kSpeed},
                            {kCoins, kSpeed}, {kPatience, kSpeed}, {kTime, kSpeed}, {kCoins, kSpeed}};
constexpr Codes kEarrings[] = {{kCoins, kTime}, {kPatience, kTime}, {kCoins, kPatience}};
// The rows follow OutfitPart, and their lengths of 10, 9, 8, 8 and 3 match the numbers on offer in
// outfits.cpp.
constexpr std::span<const Codes> kCodesByPart[kOutfitPartCount] = {kClothes, kHair, kAprons, kShoes, kEarrings};

// Later outfits bring more: clothes 3 hold time and coins, which gives 2 * 4 = 8 and 5 * 4 = 20.
OutfitBenefit benefitOf(DressUpBenefitCode code, int outfit) {
    const int step = code == kCoins ? 5 : code == kSpeed ? 1 : 2;
    return {code, step * (outfit + 1)};
}

bool bringsBenefits(int part, int outfit) {
    return getDressUpPrice(part, outfit) > 0 &&
           (getDressUpPurchase(part, outfit) == 1 || getDressUpOneTime(part, outfit) == 1);
}

} // namespace

std::vector<OutfitBenefit> getDressBenefitsT1(int part, int outfit) {
    // This also turns away kNoOutfit, which is -1, before it can index the table.
    if (part < 0 || part >= kOutfitPartCount || outfit < 0 || outfit >= std::ssize(kCodesByPart[part]))
        return {};
    const auto [first, second] = kCodesByPart[part][static_cast<std::size_t>(outfit)];
    return {benefitOf(first, outfit), benefitOf(second, outfit)};
}

void calculateDressBenefitsT1() {
    // The loop below adds to what is stored, so the old totals must go first.
    for (const DressUpBenefitCode code : kDressUpBenefits)
        setDressUpBenefit(code, 0);
    for (int part = 0; part < kOutfitPartCount; ++part) {
        const int outfit = getSelectedDressUp(part);
        if (!bringsBenefits(part, outfit))
            continue;
        // Parts may share a benefit: clothes 1 and shoes 1 bring patience 4 each, which adds up to
        // 8.
        for (const auto [code, value] : getDressBenefitsT1(part, outfit))
            setDressUpBenefit(code, getDressUpBenefit(code) + value);
    }
}

} // namespace quillan
