#pragma once

#include <functional>
#include <memory>

namespace quillan {

class Node;

/// Something that the player is owed while an animation plays. It is handed over exactly once: when it is called,
/// when its last copy goes (with the action or the screen that held it), or when the game leaves the foreground.
///
/// The screen may be gone by then, so the work must touch records only, never nodes:
/// `wheel->run(act::sequence({spin, act::call(Delivery([prize] { grant(prize); })), showPrize}))`.
class Delivery {
public:
    /// Owes nothing.
    Delivery() = default;
    explicit Delivery(std::function<void()> work);

    void operator()() const;

    /// Hands over all that is still owed.
    static void settleAll();

private:
    class Debt;
    std::shared_ptr<Debt> debt_;
};

/// Has the node run a delay and then deliver.
void deliverAfter(Node* node, float seconds, std::function<void()> work);

} // namespace quillan
