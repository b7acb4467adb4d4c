#pragma once

#include "play/character.h"
#include "play/counter.h"
#include "play/customer_pool.h"

namespace quillan {

class FoodTruckLayer;

/// The customers sent in so far, and so the ordinal of the next.
inline int CustCountGL = 0;
/// The next customer may walk in.
inline bool isCustReadyGL = false;
/// The shop is open.
inline bool isShopOpenOrCloseGL = false;

/// For a new level: an empty counter, nobody sent in or ready, no special customer counted. The shop stays as it is.
void resetCustomerFlow();

/// Lets the next customer in if one is due and there is a place, a character and an order for it.
void createCustomerGL(FoodTruckLayer& restaurant);

/// Sends a customer away unserved: the order goes at once, the customer a second later.
void removeUnsatisfiedCustomerGL(Character& customer);

} // namespace quillan
