#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace quillan {

class Descriptor;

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

/// One text file per document, in a folder that several copies of the game may share. A document may be a link to a
/// file elsewhere, which is then the one that a write replaces, if the player or the owner of the link's folder made
/// it: each link on the way is judged so.
class CloudFolder final : public CloudStorage {
public:
    /// A file that holds more is no document of the game, and is not read. The largest that the game writes, a
    /// restaurant's of some 200 entries with every value at its widest, is under 8 KB; the rest is room for more.
    static constexpr std::size_t kLargestDocument = 64 * 1024;

    /// The first write creates the folder. INSIDE names a folder within it, such as one in the save folder, which is
    /// reached as a document is: the links on the way to FOLDER are the player's choice, but not those in it.
    explicit CloudFolder(std::string folder, std::string inside = {})
        : folder_(std::move(folder)), inside_(std::move(inside)) {}

    CloudRead read(const std::string& name) override;
    bool write(const std::string& name, const CloudDocument& document) override;

private:
    /// The document's file in the folder; empty for a name that could lead out of it.
    static std::optional<std::string> fileOf(const std::string& name);
    /// The folder of the documents, as it is found now; MAKE creates it first. Throws std::system_error, and LinkFault.
    Descriptor documents(bool make = false) const;
    std::string shownFolder() const;

    std::string folder_;
    std::string inside_;
};

} // namespace quillan
