#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace quillan {

/// A JSON value, written on one line as it is built.
class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    Json(bool value) : text_(value ? "true" : "false") {}
    Json(int value) : text_(std::to_string(value)) {}
    /// To two decimals.
    Json(float value);
    Json(const std::string& value);
    /// [x, y]
    Json(Vec2 point) : Json(list<float>({point.x, point.y})) {}
    /// [x, y, width, height]
    Json(const Rect& box) : Json(list<float>({box.left(), box.bottom(), box.size.width, box.size.height})) {}

    /// null when there is none.
    Json(const std::optional<Vec2>& point) : text_(point ? Json(*point).text_ : "null") {}

    static Json object(const Members& members);
    template <class Item>
    static Json list(const std::vector<Item>& items) {
        Json list;
        for (const Item& item : items)
            list.append(Json(item).text_);
        return list.enclosed('[', ']');
    }

    const std::string& text() const { return text_; }

private:
    Json() = default;
    void append(const std::string& element);
    Json enclosed(char opening, char closing) const;

    std::string text_;
};

} // namespace quillan
