/*
 * Draws a button whose title, slogan and bubble text follow the global `isSignIn`. Nothing here
 * watches that flag, so whoever changes it must call refresh() for the texts to follow.
 */
#include "menus/sign_in_button.h"

#include "core/anchors.h"
#include "core/labels.h"
#include "menus/account.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr Vec2 kSignInTitleAt{132, 61};
constexpr Vec2 kSignOutTitleAt{133, 47};

} // namespace

SignInButton::SignInButton()
    : MSSprite("New_SigninMS.png"),
      title_(createLabelTTF(this, "", {.size = 30, .box = {width() - 40, height() - 40}})),
      slogan_(createLabelTTF(this, "Save Your Data!",
                             {.size = 30, .box = {width() - 60, height() - 60}, .at = {133, 28}})) {
    addBubble();
    // The bubble has to come first: refresh() writes to explanation_, which is null until
    // addBubble() has run.
    refresh();
}

void SignInButton::addBubble() {
    Node* bubble =
        addSprite(this, "NewSSSigninInfoMS.png", {.at = {width() / 2, height() - 20}, .anchor = kFoot, .flipY = true});
    explanation_ = createLabelTTF(bubble, "",
                                  {.size = 15,
                                   .box = {bubble->width() - 2, bubble->height() - 50},
                                   .at = bubble->centre() + Vec2{0, 10},
                                   .color = {21, 81, 131}});
    unfoldAccountBubble(bubble);
}

void SignInButton::refresh() {
    title_->setText(signInCaption());
    // The slogan shows only while signed out, so the title stands higher then, at 61 instead of
    // 47, to leave room for it below.
    title_->setPosition(isSignIn ? kSignOutTitleAt : kSignInTitleAt);
    slogan_->setVisible(!isSignIn);
    explanation_->setText(accountText());
}

} // namespace quillan
