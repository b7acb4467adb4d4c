/*
 * Cuts the text of the art tables into entries and indexes them as constants, templates and rows,
 * leaving the bodies unread. The constructor moves the kit's files to the front, blanks out
 * comments, splits each file and passes its entries to addEntry; a fault is noted and reading goes
 * on with the next entry. Passages and Row pointers refer into files_ and rows_, so neither may be
 * reordered or shrunk once entries are read. Lookups then try the closest or most specific
 * definition first.
 */
#include "platform/art/art_tables.h"

#include <algorithm>

namespace quillan::art {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// Comments are overwritten with blanks, not cut out, so the text keeps its length and positions in
// it stay true. A // between quotes is kept, and a line break ends both an open quote and a
// comment.
void blankOutComments(std::string& text) {
    bool inQuotes = false, inComment = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n')
            inQuotes = inComment = false;
        else if (text[at] == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && text[at] == '/' && text[at + 1] == '/')
            inComment = true;
        if (inComment)
            text[at] = ' ';
    }
}

/// An entry runs up to the next line that starts in the first column.
std::vector<Passage> splitEntries(const ArtFile& file) {
    const Passage all{&file, file.text};
    std::vector<Passage> entries;
    // An entry goes on over lines that begin with a blank or a closing brace, so a body's last }
    // may stand in the first column. Without a final line break, the min ends the entry at the end
    // of the text.
    for (std::size_t from = 0, end = 0; from < all.text.size(); from = end) {
        do
            end = std::min(all.text.find('\n', end), all.text.size() - 1) + 1;
        while (end < all.text.size() && (isBlank(all.text[end]) || all.text[end] == '}'));
        if (const Passage entry = all.part(from, end - from).trimmed(); !entry.text.empty())
            entries.push_back(entry);
    }
    return entries;
}

std::vector<Passage> splitOutside(Passage passage, std::string_view separators) {
    std::vector<Passage> parts;
    for (std::size_t from = 0; from < passage.text.size();) {
        const std::size_t end = std::min(passage.findOutside(separators, from), passage.text.size());
        if (const Passage part = passage.part(from, end - from).trimmed(); !part.text.empty())
            parts.push_back(part);
        from = end + 1;
    }
    return parts;
}

std::string_view unquoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

Binding readBinding(Passage written) {
    const std::size_t equals = written.text.find('=');
    return {std::string(written.part(0, equals).trimmed().text),
            std::string(equals == kNowhere ? "none" : unquoted(written.part(equals + 1).trimmed().text))};
}

/// A comma parts two parameters only before a name: a default may be a place such as 50,60.
std::vector<Binding> readParameters(Passage list) {
    std::vector<Binding> parameters;
    // For at=50,60,w=8 the parts are at=50, 60 and w=8; 60 does not start with a letter and is
    // joined back on, giving at=50,60 and w=8.
    for (const Passage part : splitOutside(list, ",")) {
        if (isLetter(part.text.front()) || parameters.empty())
            parameters.push_back(readBinding(part));
        else
            parameters.back().value += "," + std::string(part.text);
    }
    return parameters;
}

bool isSize(std::string_view word) {
    // 120x80 and $w count as sizes; 12.png starts with a digit but ends in a letter and has no $,
    // so it stays a name.
    return word.starts_with('$') || (isDigit(word.front()) && (isDigit(word.back()) || word.find('$') != kNowhere));
}

} // namespace

ArtTables::ArtTables(std::vector<ArtSource> sources, std::vector<std::string>& problems) {
    for (ArtSource& source : sources)
        files_.push_back({std::move(source.path), std::move(source.text)});
    // Kit files must be read first: addTemplate and findTemplate rely on that order, and it must
    // be settled before passages point at the files.
    std::stable_partition(files_.begin(), files_.end(), [](const ArtFile& file) { return file.isKit(); });

    for (ArtFile& file : files_) {
        blankOutComments(file.text);
        for (const Passage entry : splitEntries(file)) {
            try {
                addEntry(file, entry);
            } catch (const ArtError& error) {
                problems.emplace_back(error.what());
            }
        }
    }
    // Longest fixed part first, so findRow can stop at the first match; equal lengths keep the
    // order they were read in.
    std::stable_sort(patterns_.begin(), patterns_.end(),
                     [](const Row* a, const Row* b) { return a->name.fixedLength() > b->name.fixedLength(); });
}

void ArtTables::addEntry(ArtFile& file, Passage entry) {
    if (entry.text.starts_with("let ")) {
        for (const Passage written : splitOutside(entry.part(4), " \n")) {
            if (written.text.find('=') == kNowhere || written.text.starts_with('='))
                written.fail("expected name=value");
            Binding constant = readBinding(written);
            if (!file.constants.emplace(constant.name, std::move(constant.value)).second)
                written.fail("'" + constant.name + "' is already defined");
        }
        return;
    }
    const std::size_t colon = std::min(entry.findOutside(":"), entry.text.size());
    const Passage head = entry.part(0, colon), body = entry.part(colon + 1).trimmed();
    if (head.text.starts_with("template "))
        addTemplate(file, head.part(9).trimmed(), body);
    else
        addRow(head, body);
}

void ArtTables::addTemplate(ArtFile& file, Passage head, Passage body) {
    std::size_t end = std::min(head.text.find_first_of("( "), head.text.size());
    const std::string name(head.text.substr(0, end));
    ArtTemplate added{.body = body};
    if (head.part(end).text.starts_with('(')) {
        const std::size_t close = head.findOutside(")", end + 1);
        added.parameters = readParameters(head.part(end + 1, close - end - 1));
        end = close + 1;
    }
    added.size = head.part(end).trimmed();

    // A table outside the kit may reuse a name from another file, since lookups from it try its
    // own templates first. Within one file, or between kit files, a second definition fails.
    const ArtTemplate* earlier = findTemplate(name, file);
    if (earlier && (earlier->body.file == &file || file.isKit()))
        head.fail("template '" + name + "' is already defined at " + earlier->body.place());
    file.templates.emplace(name, std::move(added));
}

void ArtTables::addRow(Passage head, Passage body) {
    std::vector<Passage> names = splitOutside(head, " \n");
    // This empty passage still belongs to the head's file, so a row without a size can be reported
    // through size.place().
    Passage size = head.part(0, 0);
    if (!names.empty() && isSize(names.back().text)) {
        size = names.back();
        names.pop_back();
    }
    if (names.empty())
        head.fail("a row needs a name");
    for (const Passage written : names) {
        if (written.text.find('.') == kNowhere && written.text.find('*') == kNowhere)
            written.fail("'" + std::string(written.text) + "' is no file name (quote a name with blanks)");
        for (NamePattern& name : NamePattern::expand(unquoted(written.text))) {
            if (const auto earlier = rowsByName_.find(name.text()); earlier != rowsByName_.end())
                written.fail(name.text() + " is already defined at " + earlier->second->size.place());
            // A deque leaves its elements where they are when it grows at the end, so the pointers
            // kept in rowsByName_ and patterns_ stay good.
            const Row& row = rows_.emplace_back(Row{std::move(name), size, body});
            rowsByName_.emplace(row.name.text(), &row);
            if (!row.name.isExact())
                patterns_.push_back(&row);
        }
    }
}

std::optional<ArtTables::Match> ArtTables::findRow(std::string_view name) const {
    // rowsByName_ also holds patterns under their written text, to catch duplicates; isExact keeps
    // one from being taken for a file name.
    if (const auto found = rowsByName_.find(name); found != rowsByName_.end() && found->second->name.isExact())
        return Match{found->second, *found->second->name.match(name)};
    for (const Row* row : patterns_)
        if (auto captures = row->name.match(name))
            return Match{row, std::move(*captures)};
    return std::nullopt;
}

const ArtTemplate* ArtTables::findTemplate(std::string_view name, const ArtFile& near) const {
    if (const auto found = near.templates.find(name); found != near.templates.end())
        return &found->second;
    for (const ArtFile& file : files_)
        if (const auto found = file.templates.find(name); found != file.templates.end())
            return &found->second;
    return nullptr;
}

const std::string* ArtTables::findConstant(std::string_view name, const ArtFile& near) const {
    if (const auto found = near.constants.find(name); found != near.constants.end())
        return &found->second;
    // Unlike templates, constants of other tables outside the kit are not seen.
    for (const ArtFile& file : files_)
        if (const auto found = file.constants.find(name); file.isKit() && found != file.constants.end())
            return &found->second;
    return nullptr;
}

} // namespace quillan::art
