#pragma once

#include <array>
#include <string>

namespace quillan {

/// The parts of the chef's dress. Plain numbers, because pictures, slots and keys are named after them.
enum OutfitPart : int { kClothesPart, kHairPart, kApronPart, kShoesPart, kEarringsPart };
inline constexpr int kOutfitPartCount = 5;
inline constexpr int kOutfitsPerPart = 21;
inline constexpr int kNoOutfit = -1;

enum class DressUpBenefitCode { Coins = 50001, LevelTime, CustomerPatience, ChefSpeed };
inline constexpr std::array kDressUpBenefits{DressUpBenefitCode::Coins, DressUpBenefitCode::LevelTime,
                                             DressUpBenefitCode::CustomerPatience, DressUpBenefitCode::ChefSpeed};

/// Writes the prices and the first dress, once per installation.
void setDressUpConfig();

/// How many of the part's outfits are on offer.
int getOutfitCount(int part);
int getDressUpPrice(int part, int outfit);
bool isOutfitFree(int part, int outfit);
/// Free or bought.
bool isOutfitOwned(int part, int outfit);

/// 1 when bought.
int getDressUpPurchase(int part, int outfit);
void setDressUpPurchase(int part, int outfit, int bought);

/// 1 while the outfit is on loan for one level.
int getDressUpOneTime(int part, int outfit);
void setDressUpOneTime(int part, int outfit, int onLoan);

/// The outfit being worn, or kNoOutfit. A stored one that is not on offer counts as the part's default.
int getSelectedDressUp(int part);
void setSelectedDressUp(int part, int outfit);

int getDressUpBenefit(DressUpBenefitCode benefit);
void setDressUpBenefit(DressUpBenefitCode benefit, int value);

// For the cloud document, which works on the records by key.
std::string outfitPurchaseKey(int part, int outfit);
std::string outfitOneTimeKey(int part, int outfit);
std::string selectedOutfitKey(int part);

} // namespace quillan
