#pragma once

#include <array>

namespace quillan {

/// In the order of the top bar's boxes and pictures.
enum class Currency { Coins, Diamonds, Energy, ChefCaps };
inline constexpr std::array kCurrencies{Currency::Coins, Currency::Diamonds, Currency::Energy, Currency::ChefCaps};

inline constexpr int kFullEnergy = 10;
inline constexpr int kEnergyRefillSeconds = 900;

/// The player is signed in to the cloud account.
inline bool isSignIn = false;

const char* balanceKey(Currency currency);
/// Counts what was spent while signed out, so that the next cloud merge does not bring it back.
const char* pendingSpendKey(Currency currency);

int balance(Currency currency);
/// Energy stops at kFullEnergy.
void credit(Currency currency, int amount);
/// Does not look at the balance: callers check it first.
void debit(Currency currency, int amount);

int getCoin();
int getDiamond();
/// The energy.
int getTools();
int getChefCap();

void INCCoin(int amount);
void INCDiamond(int amount);
void INCTools(int amount);
void INCChefCap(int amount);

void DECCoin(int amount);
void DECDiamond(int amount);
void DECTools(int amount);
void DECChefCap(int amount);

/// Counts the next unit of energy from now.
void restartEnergyClock();
/// Credits the energy that has refilled and gives the seconds until the next unit: 0 when energy is full, and 0 or
/// less in the one call that credits.
float InitEnergyTimer();

} // namespace quillan
