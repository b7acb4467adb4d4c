#pragma once

#include <vector>

namespace quillan {

class Character;
class Node;

/// The pooled customers carry the tags from the start up to, but without, the end.
inline constexpr int CustomerStartTagGL = 10000;
inline int CustomerEndTagGL = CustomerStartTagGL;

/// Builds one customer for each character that the running level can bring.
void createCharInAdvanceGL(Node& customerLayer);

/// The whole pool, in tag order.
std::vector<Character*> pooledCustomers(const Node& customerLayer);
/// Those in play, in tag order.
std::vector<Character*> activeCustomers(const Node& customerLayer);

// What one customer does to all the others.

void AffectAllCharByMusicianCharGL(const Node& customerLayer);
void ReleaseAllCharByMusicianCharGL(const Node& customerLayer);
void AffectAllCharByRedCharGL(const Node& customerLayer);
void ReleaseAllCharByRedCharGL(const Node& customerLayer);
/// The funny customer has arrived.
void amuseOtherCustomers(const Character& clown);
/// The singer has been served. Call it before her bubble hides.
void singToOtherCustomers(Character& singer);

} // namespace quillan
