#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "platform/storage/links.h"

namespace quillan {

using CloudDocument = std::map<std::string, int>;

struct CloudRead {
    enum class Outcome { Found, Missing, Failed };

    Outcome outcome;
    CloudDocument document;
};

/// Where a local account keeps its documents.
class CloudStorage {
public:
    virtual ~CloudStorage() = default;

    /// Missing only when the document is known not to exist: the game answers that by writing a new one.
    virtual CloudRead read(const std::string& name) = 0;
    /// Replaces the whole document or leaves it as it was, and says which.
    virtual bool write(const std::string& name, const CloudDocument& document) = 0;
};

/// For a game without a save folder.
class MemoryCloud final : public CloudStorage {
public:
    CloudRead read(const std::string& name) override;
    bool write(const std::string& name, const CloudDocument& document) override;

    std::map<std::string, CloudDocument> documents;
};

/// One text file per document, in a folder that several copies of the game may share. The folder is reached once, as
/// the copy starts, and everything in it from there. A document may be a link to a file elsewhere, which is then the
/// one that a write replaces, if the player or root made each link on the way.
class CloudFolder final : public CloudStorage {
public:
    /// A file that holds more is no document of the game, and is not read. The largest that the game writes, a
    /// restaurant's of some 200 entries with every value at its widest, is under 8 KB; the rest is room for more.
    static constexpr std::size_t kLargestDocument = 64 * 1024;

    /// Reaches FOLDER, or where a relative name leads from FROM, making what is missing of it for the player alone.
    /// FROM is a folder of the game's, such as the save folder, in which the documents' folder must be the player's own
    /// too. A folder that cannot be reached so is passed over: every read and write fails, with the warning.
    explicit CloudFolder(const std::string& folder, const HeldFolder* from = nullptr);

    CloudRead read(const std::string& name) override;
    bool write(const std::string& name, const CloudDocument& document) override;

private:
    /// The document's file in the folder; empty for a name that could lead out of it.
    static std::optional<std::string> fileOf(const std::string& name);

    std::string shown_;
    Descriptor folder_;
    /// Why the folder could not be reached, if it could not.
    std::string fault_;
};

} // namespace quillan
