/*
 * Loads the XML with pugixml and pairs each key of the top dictionary with the element right after
 * it.
 */
#include "platform/storage/property_list.h"

#include <pugixml.hpp>

namespace quillan {

std::optional<TextTable> parseTextTable(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary)
        return std::nullopt;

    TextTable table;
    for (const pugi::xml_node key : dictionary.children("key")) {
        // A key with nothing after it gives a null node, whose name is empty, so it is skipped
        // too.
        const pugi::xml_node value = key.next_sibling();
        if (std::string_view(value.name()) != "array")
            continue;
        std::vector<std::string> texts;
        for (const pugi::xml_node text : value.children())
            texts.emplace_back(text.text().get());
        // A repeated key keeps its last array.
        table.insert_or_assign(key.text().get(), std::move(texts));
    }
    return table;
}

} // namespace quillan
