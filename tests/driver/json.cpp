/*
 * Builds JSON directly as text: a value is finished text from the start, and an object or list is
 * made by appending elements to an empty value and then enclosing it.
 */
#include "driver/json.h"

#include "engine/format.h"

namespace quillan {

// Adding 0 turns a negative zero into a plain one.
Json::Json(float value) : text_(format("%.9g", std::round(value * 100.0) / 100 + 0.0)) {}

Json::Json(const std::string& value) : text_("\"") {
    for (const char character : value) {
        // The cast below keeps bytes from 0x80 up, which are negative where char is signed, from
        // being taken for control characters.
        if (character == '"' || character == '\\')
            text_ += {'\\', character};
        else if (static_cast<unsigned char>(character) < ' ')
            text_ += character == '\n' ? "\\n" : format("\\u%04x", character);
        else
            text_ += character;
    }
    text_ += '"';
}

Json Json::object(const Members& members) {
    Json object;
    for (const auto& [name, value] : members)
        object.append(Json(std::string(name)).text_ + ": " + value.text_);
    return object.enclosed('{', '}');
}

void Json::append(const std::string& element) {
    // Empty text means that there is no element yet, so the first one gets no comma.
    text_ += text_.empty() ? element : ", " + element;
}

Json Json::enclosed(char opening, char closing) const {
    Json result;
    result.text_ = opening + text_ + closing;
    return result;
}

} // namespace quillan
