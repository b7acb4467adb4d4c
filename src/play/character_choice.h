#pragma once

#include <array>

#include "play/customer_types.h"

// Who comes next: mostly a plain character, and now and then a special one that suits the mood at the counter.

namespace quillan {

class Node;

/// How patient all the waiting customers are. A counter that fits none keeps its last condition.
enum class ViewConditionCode { Relaxed = 30001, Tense, Desperate };

inline ViewConditionCode ViewCondition = ViewConditionCode::Relaxed;
/// The choices made since the last special customer.
inline int SpecialCharDelay = 0;
/// The special customers sent in this level, by `customerTypeIndex`.
inline std::array<int, kCustomerTypeCount> SpecialCharCount{};

void resetCharacterChoice();

/// The next customer's character, or kNoCharacter. A special choice may name one who is already in play.
int getNextCharacterGL(const Node& customerLayer);
/// A special customer's character, or kNoCharacter.
int newCustomerEntryGL();

/// How many customers of each special type the level may bring.
int getSpecialCharCount();

} // namespace quillan
