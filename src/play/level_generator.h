#pragma once

namespace quillan {

/// Fills the level state for the running restaurant and level: customers, orders, likes, totals and goals.
/// `clearData` and `Every_Init` come first.
void setupLevel();

/// Lets every customer of the level, and every spare one, give a like.
void generateLikeCustomer();

} // namespace quillan
