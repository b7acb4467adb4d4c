#pragma once

#include <gmock/gmock.h>

#include "core/ms_sprite.h"
#include "engine/assets.h"
#include "engine/store.h"
#include "play/character_choice.h"
#include "play/customer_flow.h"
#include "play/food_truck_layer.h"
#include "play/tutorial_state.h"
#include "records/running.h"
#include "support/game.h"

namespace quillan {

/// A restaurant and its panel that only note what they are told.
class NotingRestaurant final : public FoodTruckLayer, public LevelPanel {
public:
    Node* const customers = add<Layer>({});
    std::vector<int> stationsReached;
    std::vector<std::string> hints;
    int customersEntered = 0;
    bool acceptsCustomers = true;
    bool thirdStar = false;
    bool outOfOrders = false;

    Node* getCustomerLayer() const override { return customers; }
    LevelPanel* getTopPanel() const override { return const_cast<NotingRestaurant*>(this); }
    void ChefReachCallback(MSSprite* station) override { stationsReached.push_back(station->getIdentity()); }
    void showWalkThroughStep() override { hints.emplace_back("step"); }
    void introduceCustomer(std::string_view text, Vec2) override { hints.emplace_back(text); }
    void showAutoServeHint(std::string_view text) override { hints.emplace_back(text); }

    bool isCustomerFinish() const override { return acceptsCustomers; }
    void IncreaseCustomerCount() override { ++customersEntered; }
    void setNoMoreCustomerAvailable() override { outOfOrders = true; }
    bool isThirdStarReached() const override { return thirdStar; }

private:
    void TargetCallback() override {}
    void useBooster(BoosterId) override {}
    void IncChefSpeed() override {}
    void TimerOverCallback() override {}
    void ResumeTruckAfterFailed(Goal) override {}
    void resumeAfterBooster() override {}
    void AdvicePopupCallback() override {}
    Vec2 getHintPosition(int) override { return {}; }
    std::string getHintText(int) override { return {}; }
    void removeWalkThrough() override {}
    void PauseAllActivity() override {}
    void ResumeAllActivity() override {}
};

/// The real figures, but a plain box for every picture: these tests do not depend on how a kitchen draws its dishes.
class PlainPictures : public Assets {
public:
    PlainPictures() { setAssets(this); }
    ~PlainPictures() override { setAssets(&real_); }

    const Picture* picture(std::string_view name) override {
        return name.empty()
                   ? nullptr
                   : &boxes_.try_emplace(std::string(name), Picture{std::string(name), {90, 60}}).first->second;
    }
    const SkeletonData* skeleton(std::string_view name) override { return real_.skeleton(name); }

private:
    Assets& real_ = assets();
    StringMap<Picture> boxes_;
};

/// The first restaurant's counter, open for a level of twenty one-dish customers.
class OpenCounter : public testing::Test {
protected:
    static constexpr int kSplit = 501, kBurger = 502, kCake = 506;
    static constexpr double kFrames = 0.05;

    OpenCounter() {
        setFirstPlayOver();
        open(20);
    }

    void open(int level) {
        WhichLevel = level;
        LevelTotalCustomer = 20;
        CustActivity.fill({kSplit});
        LikeCustomer.fill(kGivesNoLike);
        CustomerPOSGL = {{150, 538}, {380, 538}, {610, 538}, {840, 538}};
        isShopOpenOrCloseGL = true;
        resetCustomerFlow();
        kitchen = game.show<NotingRestaurant>();
        createCharInAdvanceGL(*kitchen->customers);
    }

    /// A customer of the first character of that type that is not in play, whose order has just been shown in full.
    Character& seat(CustomerType type, const Order& order = {kSplit}, int likeFlag = kGivesNoLike) {
        for (Character* customer : pooledCustomers(*kitchen->customers)) {
            if (customer->isActive() || getCustomerTypeGL(customer->getCharacterIndex()) != type)
                continue;
            customer->ActivateChar(order, likeFlag);
            customer->enter(getAvailCounterPlaceGL(), 0, [] {});
            EXPECT_TRUE(game.waitUntil([customer] { return customer->isOrderShown(); }));
            return *customer;
        }
        throw std::runtime_error("no such customer in the pool");
    }

    /// One tick of the generator with a customer ready. Gives whoever it sent in.
    Character* letIn() {
        const std::vector<Character*> before = activeCustomers(*kitchen->customers);
        isCustReadyGL = true;
        createCustomerGL(*kitchen);
        for (Character* customer : activeCustomers(*kitchen->customers))
            if (std::ranges::count(before, customer) == 0)
                return customer;
        return nullptr;
    }

    double secondsUntil(const std::function<bool()>& condition) {
        const double start = game.seconds();
        EXPECT_TRUE(game.waitUntil(condition, 60));
        return game.seconds() - start;
    }

    /// The percentage points that the customer loses in the next second.
    float lossPerSecond(const Character& customer) {
        const float before = customer.getCustomerProgress();
        game.wait(1);
        return before - customer.getCustomerProgress();
    }

    Game game;
    PlainPictures pictures;
    NotingRestaurant* kitchen = nullptr;
};

inline constexpr float kUsualLoss = 100 / kPatienceSeconds;

} // namespace quillan
