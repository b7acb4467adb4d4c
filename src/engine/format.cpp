/*
 * Formats into a stack buffer, and only when the text is too long formats again into a string of
 * the measured length.
 */
#include "engine/format.h"

#include <cstdarg>
#include <cstdio>

namespace quillan {

std::string format(const char* pattern, ...) {
    char buffer[128];
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(buffer, sizeof buffer, pattern, arguments);
    va_end(arguments);
    if (length < 0)
        return {};
    // The length leaves out the terminator, so 127 characters fit and 128 do not.
    if (length < static_cast<int>(sizeof buffer))
        return std::string(buffer, length);

    std::string text(length, '\0');
    // The first pass used up the arguments, so they are started afresh.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace quillan
