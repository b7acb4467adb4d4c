#pragma once

#include "engine/node.h"

namespace quillan {

/// The squash and stretch that answers a tap, around a resting scale.
Action squash(float scaleX = 1, float scaleY = 1);
void TapEffect(Node* node);
/// Does nothing while the node runs an action, so that quick taps do not compound the scale.
void TapEffect(Node* node, float scaleX, float scaleY);

/// The endless throb of a mark that asks for attention.
Action pulse();

/// The node vanishes, and after the delay bounces in to `scale`.
void PopupItemEffect(Node* node, float delay, float scale = 1);
inline constexpr auto PopupStarEffect = PopupItemEffect;

/// Particles that play once and remove themselves.
Node* addBurst(Node* parent, std::string_view particles, Vec2 at, int depth = 0);

} // namespace quillan
