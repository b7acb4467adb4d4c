#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/string_map.h"

namespace quillan {

using StoredValue = std::variant<bool, int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Where the store keeps its values between runs.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual StoredValues load() = 0;
    /// Writes all of the changes or none of them, and says which.
    virtual bool save(const StoredValues& changes) = 0;
};

/// The stored settings. Reads come from memory; a missing key, or one of another type, reads as false, 0 or "".
class Store {
public:
    /// Replaces the contents with the backend's. A store that was never opened lives in memory only.
    void open(std::unique_ptr<StoreBackend> backend);

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    const StoredValue* find(std::string_view key) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, StoredValue value);

    /// Asks for the changes to be saved when this frame ends, together with the frame's other changes.
    void flush() { flushed_ = true; }
    /// The end of a frame: commits if anybody flushed.
    void endFrame();
    /// Saves every change now, as one transaction. After a failure they are kept and tried again.
    bool commit();

private:
    std::unique_ptr<StoreBackend> backend_;
    StringMap<StoredValue> values_;
    StoredValues unsaved_;
    bool flushed_ = false;
    int framesUntilRetry_ = 0;
};

Store& store();

} // namespace quillan
