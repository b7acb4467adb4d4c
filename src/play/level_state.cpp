/*
 * Holds the order lists that the level generator fills, resets part of its state for the next
 * setup and sets the pace of arrivals.
 */
#include "play/level_state.h"

#include "records/running.h"

namespace quillan {

std::array<Order, kMaxOrdinals> CustActivity;
std::array<Order, kMaxOrdinals> CustActivityTemp;
std::vector<int> UnlockActivityList;
std::vector<int> LastUnlockActivityList;
std::vector<int> LastAssignedActivity_V;

void clearData() {
    UnlockActivityList.clear();
    LastUnlockActivityList.clear();
    LastUnlockActivityCount.fill(0);
    CustActivityTemp.fill({});
    MaxTwo = MaxThree = 0;
}

// Level 50, for example, gets 6 - 0.06 * 50 = 3 seconds.
float getCustomerEntryInterval() {
    constexpr double kSlowest = 6, kGainPerLevel = 0.06;
    return static_cast<float>(WhichLevel == 1 ? kSlowest : kSlowest - kGainPerLevel * WhichLevel);
}

} // namespace quillan
