/*
 * Slides a panel of six stacked buttons in and out by moving the whole layer, so the toggle beside
 * the panel travels with it. The panel is shown before the slide out and hidden only after the
 * slide in. The open flag is set at the end of the one and cleared at the start of the other, so
 * it holds only while the menu rests fully out. A change in a button's visibility runs the layout
 * again, which packs the visible buttons from the top.
 */
#include "menus/side_menu.h"

#include <algorithm>

#include "core/labels.h"
#include "engine/actions.h"
#include "engine/format.h"

namespace quillan {
namespace {

constexpr Vec2 kClosedAt{110, 0};
constexpr Vec2 kOpenAt{0, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr float kPressedSeconds = 0.1f;
constexpr float kButtonX = 66;
constexpr const char* kCaptions[] = {"Boosters", "Ranking", "Awards", "Language", "Settings", "Reset"};
constexpr LabelStyle kCaption{.size = 17, .box = {78, 20}, .at = {44, 19}, .outline = {{0, 0, 0, 128}, 1.5f}};

struct Spacing {
    float top;
    float step;
};

// Four buttons stand at 400 down to 400 - 3 * 100 = 100, five end at 420 - 4 * 85 = 80 and six at
// 459 - 5 * 80 = 59. A count below four also takes the last spacing.
Spacing spacingFor(long buttons) {
    return buttons == 4 ? Spacing{400, 100} : buttons == 5 ? Spacing{420, 85} : Spacing{459, 80};
}

std::string restingPicture(int index) {
    return format("NewUI_TP_SP_BTN_%d.png", index);
}

} // namespace

SideMenu::SideMenu()
    : toggle_(addSprite(this, "NewUI_TP_SP_OpenBTN.png", {1022, 589})),
      panel_(addSprite(this, "NewUI_TP_SidePanel.png", {.at = {1077, 384}, .hidden = true})) {
    setPosition(kClosedAt);
    int index = 0;
    // One index picks the slot, the picture and the caption, and button() reads the same slots by
    // enum value, so all of these must keep the enum's order.
    for (MSSprite*& button : buttons_) {
        button = addSprite(panel_, restingPicture(index), Placement{});
        createLabelTTF(button, kCaptions[index++], kCaption);
    }
    layOutButtons();
}

void SideMenu::slideOut() {
    panel_->show();
    run(act::sequence({act::ease(Ease::SineOut, act::moveTo(kSlideSeconds, kOpenAt)), act::call([this] {
                           open_ = true;
                           toggle_->setTexture("NewUI_TP_SP_CloseBTN.png");
                       })}));
}

void SideMenu::slideIn(std::function<void()> whenIn) {
    open_ = false;
    run(act::sequence({act::ease(Ease::SineIn, act::moveTo(kSlideSeconds, kClosedAt)), act::call([this] {
                           toggle_->setTexture("NewUI_TP_SP_OpenBTN.png");
                           panel_->hide();
                       }),
                       act::call(std::move(whenIn))}));
}

void SideMenu::setButtonVisible(SideButton which, bool visible) {
    button(which)->setVisible(visible);
    layOutButtons();
}

void SideMenu::showPressed(SideButton which) {
    const int index = static_cast<int>(which);
    MSSprite* pressed = button(which);
    pressed->setTexture(format("NewUI_TP_SP_BTN_%d_1.png", index));
    pressed->after(kPressedSeconds, [pressed, index] { pressed->setTexture(restingPicture(index)); });
}

void SideMenu::layOutButtons() {
    auto [y, step] = spacingFor(std::ranges::count_if(buttons_, &Node::isVisible));
    for (MSSprite* button : buttons_) {
        if (button->isVisible()) {
            button->setPosition({kButtonX, y});
            y -= step;
        }
    }
}

} // namespace quillan
