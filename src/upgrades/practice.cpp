#include "upgrades/practice.h"

#include <algorithm>

#include "catalogue/recipes.h"
#include "core/demo_class.h"
#include "core/navigation.h"
#include "play/level_state.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kCustomers = 10;
/// The goals are set for more customers than come, so that a practice run is never won.
constexpr int kOrders = 20;

} // namespace

void startPractice(int dish) {
    SelectedHintActivity = dish;
    isHintAvailable = true;
    isPractice = true;

    LevelTotalCustomer = kCustomers;
    LevelTotalSeconds =
        static_cast<int>(kCustomers * getActivityPatience(RunningCountry, RunningTruck, dish, true, false));
    LevelGoalDish = LevelGoalCustomer = kOrders;
    LevelTotalCoin = LevelGoalCoin = LevelGoalComboCoin =
        kOrders * getActivityCoin(RunningCountry, RunningTruck, dish, false);
    std::fill_n(CustActivity.begin(), kOrders, Order{dish});
    LikeCustomer.fill(kGivesNoLike);

    demoClass::Hide_Banner();
    if (RunningCountry == RunningTruck)
        navigation.restaurant.go();
}

} // namespace quillan
