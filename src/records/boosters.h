#pragma once

#include <array>
#include <string>

namespace quillan {

enum class BoosterId { AutoServe = 5000, NoBurning, PatienceBomb, ZeroCookingTime, MoreCustomers };
inline constexpr std::array kBoosters{BoosterId::AutoServe, BoosterId::NoBurning, BoosterId::PatienceBomb,
                                      BoosterId::ZeroCookingTime, BoosterId::MoreCustomers};

/// The booster's place in kBoosters.
constexpr int boosterIndex(BoosterId booster) {
    return static_cast<int>(booster) - static_cast<int>(BoosterId::AutoServe);
}

std::string boosterStockKey(BoosterId booster);
int getBooster(BoosterId booster);
void addBooster(BoosterId booster, int count);
/// Takes nothing from an empty stock.
void decBooster(BoosterId booster, int count);

/// Whether the booster is chosen for the next level.
bool getBoosterSelectedFromStartUp(BoosterId booster);
void setBoosterSelectedFromStartUp(BoosterId booster, bool selected);
void resetAllBoosterSelectedFromStartUp();

std::string getBoosterImage(BoosterId booster);
std::string getBoosterImageDisable(BoosterId booster);

/// The coins that a combo of that length earns.
constexpr int getComboPrice(int combo) {
    return combo;
}

} // namespace quillan
