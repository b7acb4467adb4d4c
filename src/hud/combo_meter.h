#pragma once

#include "engine/node.h"

namespace quillan {

class ProgressTimer;

/// A combo is a run of serves inside the window that opens with its first. The meter shows the run and the window.
class ComboMeter : public Node {
public:
    /// From this serve on, a combo pays.
    static constexpr int kFirstPayingServe = 3;

    ComboMeter();

    /// Returns the serve's number within its combo.
    int addServe();
    /// Drains what is left of the window over its full length. The combo lesson's window never drains.
    void startDrain();

private:
    void setCount(int count);

    ProgressTimer* comboBar_;
    ProgressTimer* comboTimeBar_;
    float comboSecondsLeft_ = 0;
    int comboCount_ = 0;
};

} // namespace quillan
