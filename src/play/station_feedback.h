#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace quillan {

class Node;

inline constexpr int kTextPopupTag = 112241;

/// The tick on a station that is queued for the chef.
void showRightMarkGL(Node* mark);
void hideRightMarkGL(Node* mark);

/// A short refusal such as "No Space". It replaces the parent's last one.
void addTextPopupGL(Node* parent, std::string_view text, Vec2 position, bool wrong = false);

} // namespace quillan
