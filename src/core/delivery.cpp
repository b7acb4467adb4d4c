/*
 * Keeps a piece of owed work in a Debt that all copies of a Delivery share, and runs it once. A
 * call, the end of the last copy or settleAll may come first; the others then find nothing left.
 * The open list holds weak pointers, so it keeps no debt alive.
 */
#include "core/delivery.h"

#include <utility>
#include <vector>

#include "records/owed.h"

namespace quillan {

class Delivery::Debt {
public:
    explicit Debt(std::function<void()> work) : work_(std::move(work)) {}
    Debt(const Debt&) = delete;
    Debt& operator=(const Debt&) = delete;
    ~Debt() { settle(); }

    void settle() {
        // The work is taken out before it runs, so a settle from within it does nothing.
        if (const auto work = std::exchange(work_, nullptr))
            work();
    }

    static inline std::vector<std::weak_ptr<Debt>> open;

private:
    std::function<void()> work_;
};

Delivery::Delivery(std::function<void()> work) : debt_(std::make_shared<Debt>(std::move(work))) {
    std::erase_if(Debt::open, [](const auto& debt) { return debt.expired(); });
    Debt::open.push_back(debt_);
}

Delivery::Delivery(Currency currency, int amount) : Delivery([currency, amount] { payOwed(currency, amount); }) {
    noteOwed(currency, amount);
}

void Delivery::operator()() const {
    if (debt_)
        debt_->settle();
}

void Delivery::settleAll() {
    // The list is emptied first, so work that creates a new Delivery cannot disturb this loop.
    for (const auto& open : std::exchange(Debt::open, {}))
        if (const auto debt = open.lock())
            debt->settle();
}

} // namespace quillan
