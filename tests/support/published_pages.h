#pragma once

#include "core/publisher_settings.h"
#include "engine/files.h"

namespace quillan {

/// While it lives, the publisher's pages have addresses: their own names, and "game 1" to "game 5" for the other games.
class PublishedPages : Files {
public:
    PublishedPages() : real_(files()) {
        setFiles(this);
        readPublisherSettings();
    }
    ~PublishedPages() override {
        setFiles(&real_);
        readPublisherSettings();
    }

private:
    StringMap<std::vector<std::string>> readTextTable(std::string_view name) override {
        if (name != "Publisher.plist")
            return real_.readTextTable(name);
        StringMap<std::vector<std::string>> table{{"OtherGames", {"game 1", "game 2", "game 3", "game 4", "game 5"}}};
        for (const char* page :
             {"Store", "Developer", "Facebook", "Twitter", "YouTube", "Privacy", "Terms", "CommunityChat"})
            table[page] = {page};
        return table;
    }

    Files& real_;
};

} // namespace quillan
