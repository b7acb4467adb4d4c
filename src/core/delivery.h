#pragma once

#include <functional>
#include <memory>

#include "records/wallet.h"

namespace quillan {

/// Something that the player is owed while an animation plays. It is handed over exactly once: when it is called,
/// when its last copy goes (with the action or the screen that held it), or when the game leaves the foreground.
///
/// The screen may be gone by then, so the work must touch records only, never nodes:
/// `wheel->run(act::sequence({spin, act::call(Delivery(Currency::Coins, 50)), showPrize}))`.
class Delivery {
public:
    /// Owes nothing.
    Delivery() = default;
    /// Lost if the process is killed, so the work has to take its own payment, or note what is owed.
    explicit Delivery(std::function<void()> work);
    /// Noted in the save meanwhile, so that not even a killed process loses it.
    Delivery(Currency currency, int amount);

    void operator()() const;

    /// Hands over all that is still owed.
    static void settleAll();

private:
    class Debt;
    std::shared_ptr<Debt> debt_;
};

} // namespace quillan
