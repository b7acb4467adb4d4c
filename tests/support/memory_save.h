#pragma once

#include "engine/store.h"

namespace quillan {

/// A save that is not on disk, for `store().open`.
class MemorySave : public StoreBackend {
public:
    /// `written`, if given, gathers all that the store commits: what a killed process would leave behind.
    explicit MemorySave(StoredValues contents, StoredValues* written = nullptr)
        : contents_(std::move(contents)), written_(written) {}

    StoredValues load() override { return contents_; }
    bool save(const StoredValues& changes) override {
        if (written_)
            for (const auto& [key, value] : changes)
                written_->insert_or_assign(key, value);
        return true;
    }

private:
    StoredValues contents_;
    StoredValues* written_;
};

} // namespace quillan
