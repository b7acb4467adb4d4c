#pragma once

#include "engine/geometry.h"
#include "platform/art/art_tables.h"

namespace quillan::art {

/// What `$` stands for while a row is read.
struct Scope {
    const ArtTables* tables = nullptr;
    /// The table of the row that was asked for.
    const ArtFile* home = nullptr;
    NamePattern::Captures captures;
    /// Later ones hide earlier ones.
    std::vector<Binding> variables;
    Size box;
    /// How many templates and pictures lie around this one.
    int depth = 0;

    static Scope of(const ArtTables& tables, ArtTables::Match match, int depth = 0);

    std::string substitute(Passage passage) const { return substitute(passage.text, passage); }
    /// For a text that is kept apart from its table; `where` gives its constants and its place in errors.
    std::string substitute(std::string_view text, Passage where) const;
    /// Reads "120x60".
    Size readSize(Passage written) const;
};

} // namespace quillan::art
