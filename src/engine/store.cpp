/*
 * Holds settings in memory and saves the changed ones in batches. set() puts a change in values_
 * and, with a backend, in unsaved_; flush() marks the batch, and endFrame() or a direct commit()
 * hands it over. A failed batch stays in unsaved_ and is tried again after a pause.
 */
#include "engine/store.h"

namespace quillan {
namespace {

constexpr int kFramesBetweenRetries = 60;

template <class T>
T valueOrDefault(const StoredValue* value) {
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T{};
}

} // namespace

void Store::open(std::unique_ptr<StoreBackend> backend) {
    *this = Store{};
    backend_ = std::move(backend);
    if (backend_) {
        const StoredValues saved = backend_->load();
        values_.insert(saved.begin(), saved.end());
    }
}

bool Store::getBool(std::string_view key) const {
    return valueOrDefault<bool>(find(key));
}

int Store::getInt(std::string_view key) const {
    return valueOrDefault<int>(find(key));
}

float Store::getFloat(std::string_view key) const {
    return valueOrDefault<float>(find(key));
}

std::string Store::getString(std::string_view key) const {
    return valueOrDefault<std::string>(find(key));
}

const StoredValue* Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Store::set(std::string_view key, StoredValue value) {
    // The type counts too: an int 1 over a float 1 is a change.
    if (const StoredValue* old = find(key); old && *old == value)
        return;
    // Without a backend unsaved_ stays empty, which keeps commit() from calling save() through
    // null.
    if (backend_)
        unsaved_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Store::endFrame() {
    if (framesUntilRetry_ > 0)
        --framesUntilRetry_;
    else if (flushed_)
        commit();
}

bool Store::commit() {
    const bool saved = unsaved_.empty() || backend_->save(unsaved_);
    if (saved)
        unsaved_.clear();
    // Keeping the flag up after a failure makes endFrame() count 60 frames down and commit on the
    // next.
    flushed_ = !saved;
    framesUntilRetry_ = saved ? 0 : kFramesBetweenRetries;
    return saved;
}

Store& store() {
    static Store instance;
    return instance;
}

} // namespace quillan
