#pragma once

#include <string>

#include "engine/node.h"

// The player's cloud account, as the main menu, the menu bar and the settings offer it.

namespace quillan {

void toggleSignIn();
/// Submits the score first. A player who is signed out is asked to sign in instead.
void openLeaderboard();

/// "Sign In" or "Sign Out", translated.
std::string signInCaption();
/// Who is signed in, or else what signing in is for.
std::string accountText();
/// Folds up the bubble that holds that text, to spring open once its screen has settled.
void unfoldAccountBubble(Node* bubble);

} // namespace quillan
