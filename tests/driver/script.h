#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store.h"

/// The words of the driver's scripts. What cannot be read throws std::runtime_error.
namespace quillan::script {

using Words = std::vector<std::string>;

/// Splits at blanks, except within double quotes. A word that begins with # starts a comment.
Words split(std::string_view line);

int integer(const std::string& word);
float number(const std::string& word);
/// A number that is not negative.
float duration(const std::string& word);

/// `true`, `false`, an integer, a number with a point, else text.
StoredValue value(const std::string& word);
/// The word that `value` reads back as the same value.
std::string wordFor(const StoredValue& value);

} // namespace quillan::script
