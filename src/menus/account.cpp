/*
 * Supplies the texts and tap actions of the account buttons. It keeps no state: caption, text and
 * toggle all read the shared isSignIn, while openLeaderboard asks demoClass.
 */
#include "menus/account.h"

#include "core/demo_class.h"
#include "core/shell_state.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "records/language.h"
#include "records/progress.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr const char* kLeaderboard = "Top Level";
constexpr float kBubbleDelay = 1.85f;

} // namespace

void toggleSignIn() {
    if (isSignIn)
        demoClass::signOut();
    else
        demoClass::signIn();
}

void openLeaderboard() {
    if (!demoClass::isSignin())
        return demoClass::signIn();
    demoClass::submitScore(getTotalLevelForLeaderboard(), kLeaderboard);
    demoClass::showLeaderboard(kLeaderboard);
}

std::string signInCaption() {
    return MultiLanguage(isSignIn ? "Sign Out" : "Sign In");
}

std::string accountText() {
    if (!isSignIn)
        return MultiLanguage("Sync game progress across all your devices play anytime you want");
    return format("%s : %s", MultiLanguage("SignedIn With Account").c_str(), SignedInAccountName.c_str());
}

void unfoldAccountBubble(Node* bubble) {
    // Full width with no height keeps the bubble folded through the delay. It then opens
    // vertically in half a second and is done 2.35 seconds after the call.
    bubble->setScale(1, 0);
    bubble->run(act::sequence({act::delay(kBubbleDelay), act::ease(Ease::BounceOut, act::scaleTo(0.5f, 1))}));
}

} // namespace quillan
