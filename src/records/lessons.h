#pragma once

namespace quillan {

/// Whether the walk-through of a new dish has been played to its end.
bool isDishTaught(int country, int truck, int dish);
void setDishTaught(int country, int truck, int dish, bool taught);

/// Whether the restaurant's hint on storage plates has been tapped away.
bool isStorageHintSeen(int country, int truck);
void setStorageHintSeen(int country, int truck);

/// The first restaurant's lessons that are one message each.
enum class Lesson { Patience, ChefHand, Target };
bool isLessonSeen(Lesson lesson);
void setLessonSeen(Lesson lesson);

bool isComboHintComplete();
void setComboHintComplete();

} // namespace quillan
