#pragma once

namespace quillan {

/// Whether the walk-through of a new dish has been played to its end.
bool isDishTaught(int country, int truck, int dish);
void setDishTaught(int country, int truck, int dish, bool taught);

bool isComboHintComplete();
void setComboHintComplete();

} // namespace quillan
