#pragma once

namespace quillan {

bool isTruckConfigured(int truck);

/// Writes a restaurant's item records and prices unless that has been done, then opens the items that `WhichLevel` has
/// reached.
void configureTruck(int truck);
/// `configureTruck` for the running restaurant.
void setTruckConfig();
/// Configures a restaurant as if for the first time: every item is locked again and the prices are worked out anew.
void reconfigureTruck(int truck);

/// Before each level: opens the running restaurant's items that `WhichLevel` has reached.
void Every_Init();
void setTruckEveryInit(int country, int truck, int foodFirst, int foodLast, int machineFirst, int machineLast,
                       int dishFirst, int dishLast);

} // namespace quillan
