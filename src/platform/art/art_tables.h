#pragma once

#include <deque>

#include "engine/string_map.h"
#include "platform/art/art_source.h"
#include "platform/art/name_pattern.h"
#include "platform/art/passage.h"

namespace quillan::art {

/// A parameter, an option or a variable.
struct Binding {
    std::string name;
    std::string value;
};

struct ArtTemplate {
    /// With their defaults.
    std::vector<Binding> parameters;
    /// Empty when it stretches.
    Passage size;
    Passage body;
};

struct ArtFile {
    std::string path;
    /// With its comments blanked out.
    std::string text;
    StringMap<std::string> constants;
    StringMap<ArtTemplate> templates;

    bool isKit() const { return path.starts_with("kit/"); }
};

/// The index of all art tables. Only the heads of the rows are read here.
class ArtTables {
public:
    struct Row {
        NamePattern name;
        Passage size;
        Passage body;
    };
    struct Match {
        const Row* row;
        NamePattern::Captures captures;
    };

    /// A faulty row is left out, and its fault added to `problems`.
    ArtTables(std::vector<ArtSource> sources, std::vector<std::string>& problems);
    ArtTables(const ArtTables&) = delete;

    std::optional<Match> findRow(std::string_view name) const;
    /// Looks in `near`, then in the kit, then everywhere.
    const ArtTemplate* findTemplate(std::string_view name, const ArtFile& near) const;
    /// Looks in `near`, then in the kit.
    const std::string* findConstant(std::string_view name, const ArtFile& near) const;
    const std::deque<Row>& rows() const { return rows_; }

private:
    void addEntry(ArtFile& file, Passage entry);
    void addTemplate(ArtFile& file, Passage head, Passage body);
    void addRow(Passage head, Passage body);

    /// The kit's come first.
    std::deque<ArtFile> files_;
    std::deque<Row> rows_;
    StringMap<const Row*> rowsByName_;
    /// The most specific first.
    std::vector<const Row*> patterns_;
};

} // namespace quillan::art
