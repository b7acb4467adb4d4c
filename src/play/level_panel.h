#pragma once

namespace quillan {

/// The in-level top panel, as the customer flow and the hints see it.
class LevelPanel {
public:
    /// True while customers may still come.
    virtual bool isCustomerFinish() const = 0;
    /// One more customer has entered.
    virtual void IncreaseCustomerCount() = 0;
    /// The level has run out of orders.
    virtual void setNoMoreCustomerAvailable() = 0;
    virtual bool isThirdStarReached() const = 0;

    /// Freezes and frees the whole restaurant.
    virtual void PauseAllActivity() = 0;
    virtual void ResumeAllActivity() = 0;

protected:
    ~LevelPanel() = default;
};

} // namespace quillan
