#pragma once

#include <functional>
#include <vector>

#include "core/ms_sprite.h"
#include "play/toppings.h"
#include "restaurants/shared/description.h"

namespace quillan {

class Appliance;
class CookBar;
class Station;

/// What happens at a station. Pictures, particles and sounds follow these and decide nothing.
enum class Event {
    /// A tap was accepted.
    Tapped,
    /// A source has sent food, a topping has been added, a dispenser has given, the dustbin has been fed, a dish has
    /// been laid on an empty storage plate.
    Used,
    /// Food, or the jug, is on its way here and takes `Cooking::travel` seconds.
    Loading,
    /// Cooking, filling or pouring begins.
    Started,
    /// The food is ready.
    Cooked,
    Burning,
    Burnt,
    /// A second chance has made burning or burnt food good again.
    Saved,
    /// The chef has picked the food up. Emptied follows.
    Taken,
    /// The food has left, whichever way; for a pot or a jug, its work is done.
    Emptied,
};

/// One portion's way through a slot, in seconds.
struct Cooking {
    int dish = 0;
    /// The dish's cook time, of which animations take their shares. In a pour, this glass's share of it.
    float seconds = 0;
    /// From the start to ready.
    float readyAfter = seconds;
    /// From ready to burnt; 0 for food that never burns.
    float burnSeconds = 0;
    float travel = 0;
    bool showsBar = true;
    /// Where it came from, if anywhere.
    Station* source = nullptr;
};

/// What a station is for, as a player would say.
enum class Role {
    /// Nothing that a tap could start: a pot that works by itself.
    Fixture,
    Dustbin,
    StoragePlate,
    /// Starts `dish` on one of the stations that it `feeds`, or on all of them.
    Source,
    /// Holds food for the chef to pick up.
    Slot,
    /// Cooks, and then hands the food to the stations that it `feeds`.
    Hearth,
    /// Gives `dish`.
    Dispenser,
    /// Changes a held dish by its `pairs`.
    Topping,
};

/// A station's part in the kitchen, as the appliance that runs it states it.
struct Duty {
    Role role = Role::Fixture;
    int dish = 0;
    std::vector<Station*> feeds;
    /// Also of a slot whose food goes only onto a held dish.
    std::vector<ToppingPair> pairs;
    /// The first of the pairs that fits a held dish applies, unlocked or not.
    bool inListedOrder = false;
};

/// One numbered place of a kitchen: its sprite, the state of its food and the one timeline that changes that state.
class Station : public MSSprite {
public:
    using Listener = std::function<void(const Cooking&)>;

    /// The tick mark and the cooking bar are drawn on `overlay`.
    Station(std::string_view picture, const StationRow& row, bool open, Node& overlay);

    const StationRow& row() const { return row_; }
    int step() const { return row_.step ? row_.step : row_.id; }
    /// The player has unlocked it.
    bool isOpen() const { return open_; }
    bool isFree() const { return open_ && !getIsBusy() && !getIsItemReady(); }
    bool isBurning() const { return burning_; }

    // For its look

    void on(Event event, Listener listener);
    /// For a listener that needs no details.
    void on(Event event, std::function<void()> listener);
    Node* tickMark() const { return tickMark_; }
    CookBar& bar() const { return *bar_; }

    // For taps

    /// Taps land on these nodes, shown or not, in place of the station's own sprite.
    void setTouchAreas(std::vector<const Node*> areas);
    /// Its own picture is never drawn: it only gives the place that takes taps its size, and its food is drawn by
    /// children. Unlike a picture faded out, it still takes taps.
    void drawOnlyChildren() { drawsItself_ = false; }
    /// The same for any shape, in the design space.
    void setTouchTest(std::function<bool(Vec2)> test) { touchTest_ = std::move(test); }
    /// Taps inside `region` belong to the stations that claim it, and go on to no station after them.
    void claimRegion(const Node* region) { claim_ = region; }
    const Node* claimedRegion() const { return claim_; }
    bool claims(Vec2 point) const { return claim_ && claim_->isHit(point); }
    /// It answers taps however faded its picture is, where another station would not.
    void answerAtAnyOpacity() { answersFaded_ = true; }
    /// Besides its row's rule, it answers only while this holds.
    void answerWhile(std::function<bool()> condition) { answersWhile_ = std::move(condition); }
    /// The point is on it, whether or not it answers now.
    bool covers(Vec2 point) const { return touchTest_ ? touchTest_(point) : isHit(point); }
    bool takesTapAt(Vec2 point) const;
    /// A tap at this moment would send the chef here.
    bool needsChef() const;
    /// The tap effect, around the scale at which the station was built.
    void squash();
    /// From the tap until the chef has come.
    bool isQueued() const { return visitsDue_ > 0; }
    void expectChef();
    void receiveChef();
    void forgetChef();

    // For its appliance

    void assign(Appliance& appliance, Duty duty);
    Appliance* appliance() const { return appliance_; }
    const Duty& duty() const { return duty_; }
    const Cooking& cooking() const { return cooking_; }
    void announce(Event event) const;

    /// Keeps the slot for food that is on its way, and calls `onArrival` when it has travelled.
    void reserve(const Cooking& cooking, std::function<void()> onArrival = {});
    /// Cooks and then burns. `onCooked` may take the food away in between.
    void cook(const Cooking& cooking, std::function<void()> onCooked = {});
    /// Holds ready food from now on.
    void fill(int dish, bool burnt = false);
    /// Burns the ready food at once.
    void spoil();
    void unburn();
    /// Ends the timeline and frees the slot.
    void empty();
    /// A delay that ends with the timeline, and that no animation of the sprite can disturb.
    void inTime(float seconds, std::function<void()> callback) { timeline_->after(seconds, std::move(callback)); }

private:
    void onEnter() override { restingScale_ = {scaleX(), scaleY()}; }
    void draw(Canvas& canvas, const Brush& brush) const override;
    void setState(bool busy, bool ready, bool burnt);
    void startBurning();

    const StationRow& row_;
    const bool open_;
    Node* timeline_;
    Node* tickMark_;
    CookBar* bar_;
    Appliance* appliance_ = nullptr;
    Duty duty_;
    Cooking cooking_;
    std::vector<std::pair<Event, Listener>> listeners_;
    std::function<bool(Vec2)> touchTest_;
    std::function<bool()> answersWhile_;
    const Node* claim_ = nullptr;
    Vec2 restingScale_{1, 1};
    int visitsDue_ = 0;
    bool burning_ = false;
    bool drawsItself_ = true;
    bool answersFaded_ = false;
};

} // namespace quillan
