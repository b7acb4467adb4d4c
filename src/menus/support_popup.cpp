/*
 * Builds a popup that invites the player to the community chat, and the button that leads to it.
 * The constructor adds the contents at full size, shrinks them to nothing and lets them grow back,
 * so sizes and positions are worked out before the scaling starts. Joining opens the chat page and
 * closes the popup.
 */
#include "menus/support_popup.h"

#include "core/publisher_settings.h"
#include "engine/actions.h"

namespace quillan {
namespace {

constexpr int kDimmerOpacity = 200;
constexpr float kAnswerDelay = 0.4f;
// clang-format off
constexpr const char* kInvitation = "Would you like to communicate with the chef directly? Welcome to join our chat group, where you can put forward any suggestions and ideas, let us advance and create the best game together!!";
// clang-format on

} // namespace

SupportPopup::SupportPopup()
    : Popup({.panel = "SupportPopupBack.png", .swallows = false, .entrance = PopupEntrance::Own}) {
    dimmer()->setOpacity(kDimmerOpacity);
    Create_PlayArea();
}

void SupportPopup::Create_PlayArea() {
    addInvitation();
    addButtons();
    inner()->setScale(0);
    inner()->run(act::scaleTo(0.2f, 1));
    // Outlasts the 0.2 second entrance by 0.1 second, so the buttons cannot be pressed while they
    // are still growing.
    lockFor(0.3f);
}

void SupportPopup::addInvitation() {
    MSSprite* banner = addSprite(inner(), "SupportPopup_TitleBack.png", {kScreenCentre.x, panel()->box().top()});
    createLabelTTF(banner, "Support", {.size = 60, .box = {270, 55}, .at = banner->centre(), .shadow = {kBlack}});
    createLabelTTF(inner(), kInvitation,
                   {.size = 40, .box = {400, 210}, .at = kScreenCentre + Vec2{8, 45}, .color = {156, 21, 0}});
    createLabelTTF(inner(), pageAddress(Page::CommunityChat),
                   {.size = 40, .box = {420, 30}, .at = kScreenCentre - Vec2{0, 75}, .color = {68, 138, 63}});
}

void SupportPopup::addButtons() {
    // The buttons are placed from the panel's edges, so they follow if its picture changes size:
    // Join sits 55 above the lower edge, the close button 10 in from the upper right corner.
    const Rect frame = panel()->box();
    MSSprite* join = addSprite(inner(), "SupportPopupJoin.png", {kScreenCentre.x, frame.bottom() + 55});
    addCaption(join, "Join", 60, {15, 10}, {0, 3})->setOutline({0, 106, 232}, 3);
    const auto accept = [this] {
        openPage(Page::CommunityChat);
        close();
    };
    onTap(join, accept, {.delay = kAnswerDelay});
    addCloseButton("SupportPopupClose.png", {frame.right() - 10, frame.top()}, {.delay = kAnswerDelay});
}

// Returns a button without a tap; the caller adds its own. The tag is its child and so shares its
// scale of 0.8.
Node* createSupportButton(Node* parent, Vec2 at) {
    Node* button = addSprite(parent, "SupportButton.png", {.at = at, .scale = 0.8f});
    Node* tag = addSprite(button, "SupportButtonTag.png", {button->centre().x, 0});
    createLabelTTF(tag, "Support", {.size = 35, .box = {95, 30}, .at = tag->centre() + Vec2{0, 6}});
    return button;
}

} // namespace quillan
