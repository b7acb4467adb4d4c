/*
 * Looks up how a tutorial step is shown, by restaurant and step number, in one fixed table. The
 * search runs from the top and stops at the first row that fits, so a row tied to a lesson must
 * stand above the general row for the same step. Steps without a row get the default look.
 */
#include "hud/hint_steps.h"

#include "play/tutorial_state.h"
#include "records/running.h"

namespace quillan {
namespace {

struct Row {
    int truck;
    int step;
    // Fields that a row leaves out keep their defaults, so a row that gives only a spotScale has a
    // null text.
    HintStepLook look;
    /// The row holds only while this lesson runs.
    const bool* lesson = nullptr;
};

// The first row that fits holds.
constexpr Row kRows[] = {
    {1, 1, {"The Customer Has Low Patience."}, &isCandyHint},
    {1, 1, {"Tap On The Customer To Serve"}},
    {1, 5, {"Tap On Dustbin To Remove Item"}},
    {1, 9, {"Tap On The Cheese"}},
    {1, 10, {"Tap On The Potato"}},
    {1, 11, {"Tap On The Cabbage"}},
    {1, 12, {"Tap On The Ham"}},
    {1, 13, {"Tap On The Bun"}},
    {1, 16, {"Tap On The Drop Biscuits"}},
    {1, 17, {"Tap On The Macaroni & Cheese"}},
    {1, 18, {"Tap On The Sausage Gravy"}},
    {1, 19, {"Tap On The Blueberry Cheesecake"}},
    {1, 23, {"Tap On The Oven Plate"}},
    {1, 27, {"Tap On The Clam Chowder"}},
    {1, 30, {"Tap On Burn Ham"}, &isDustbinHint},
    {1, 30, {"Tap On The Ham"}},
    {1, 34, {"Tap On The French Fries Machine"}},
    {1, 36, {.text = "Tap On The Mayo", .spotScale = 0.5f}},
    {1, 37, {.text = "Tap On The Red Chutney", .spotScale = 0.5f}},
    {1, 38, {.text = "Tap On The Musted", .spotScale = 0.5f}},
    {1, 40, {"Tap On The Banana Split"}},
    // Only the patience booster's lesson has this step; its button is at the top edge.
    {1, 43, {.text = "Use Booster To Refuel Customer's Patience.", .spotScale = 0.7f, .bubbleLift = -80}},
    {2, 9, {.spotScale = 0.6f}},
    {2, 12, {.spotScale = 0.6f}},
    {5, 26, {.spotScale = 0.7f}},
    {9, 22, {.spotScale = 0.7f}},
    {10, 15, {.spotScale = 0.5f, .bubbleScale = 0.8f, .bubbleLiftOnTheRight = 10}},
    {10, 24, {.spotScale = 0.7f}},
    {10, 25, {.spotScale = 0.7f}},
    {10, 34, {.spotScale = 0.75f}},
    {11, 18, {.spotScale = 0.7f}},
};

} // namespace

HintStepLook hintStepLook(int step) {
    // The lesson flag is read through its pointer at each call. At restaurant 1, step 30 gives the
    // burnt ham's text while isDustbinHint is true, and otherwise falls through to the plain ham
    // row.
    for (const Row& row : kRows)
        if (row.truck == RunningTruck && row.step == step && (!row.lesson || *row.lesson))
            return row.look;
    return {};
}

} // namespace quillan
