#pragma once

#include <string>

#include "engine/random.h"

namespace quillan::fuzz {

/// The bytes changed by a few mutations, each drawn from `random`, so that the same generator state gives the same
/// file: bits flipped, bytes and numbers set to their edge values, the lengths and counts that the format keeps set
/// to them, cuts, chunks repeated or dropped, bytes and made-up chunks inserted. Checksums are mostly set right
/// again after, so that a decoder reads on past them.
std::string mutated(std::string bytes, Random& random);

} // namespace quillan::fuzz
