#pragma once

namespace quillan {

/// What a step costs: the stored price, the remotely tuned increase unless `noRemote`, and the restaurant's discount.
int getItemUnlockPrice(int country, int truck, int id, int step, bool noRemote = false);

/// The remotely tuned increase of every price. One outside 1 to 500 has no effect.
void setRemotePriceIncrease(int coins);

/// The coins that a player is expected to earn over levels 1 to `level`.
int getApproxCoinEarnUpToLevel(int country, int truck, int level);

/// Counts coins won through a video. The next restaurant's prices allow for them.
void addVideoCoins(int coins);

/// Shares the expected income, and the coins won through videos so far, among the upgrade steps and stores their
/// prices.
void setTruckUpgradeValues(int country, int truck, int foodFirst, int foodLast, int machineFirst, int machineLast,
                           int interiorFirst, int interiorLast);

} // namespace quillan
