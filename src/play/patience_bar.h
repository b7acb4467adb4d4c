#pragma once

#include "engine/sprite.h"

namespace quillan {

class ProgressTimer;

/// The gauge in an order bubble. Its percentage is the customer's patience, whether it shows or not.
class PatienceBar : public Sprite {
public:
    PatienceBar();

    float percentage() const;
    /// Holds still at that value.
    void set(float percentage);
    /// Holds still where it is.
    void hold();
    /// Falls to 0. From above 100 it first stays full for a while.
    void drain(float from, float seconds);
    /// Rises to 100.
    void refill(float seconds);

    void setFill(std::string_view picture);
    void setPulsing(bool pulsing);
    /// The red customer's face; empty for none.
    void setSmiley(std::string_view picture);

private:
    ProgressTimer* progressTimer_;
    Sprite* redSmiley_;
};

} // namespace quillan
