/*
 * Supplies the in-memory stream and the shared read path of the file interface. The base open
 * wraps what bytesOf returns, and read works on whatever stream open gives, so a derived class
 * that overrides open gets the size limit as well.
 */
#include "engine/files.h"

#include <algorithm>
#include <cstring>

#include "engine/format.h"

namespace quillan {
namespace {

class BytesInMemory final : public FileStream {
public:
    explicit BytesInMemory(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t size() const override { return bytes_.size(); }
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t count) override {
        // Comes first because the unsigned subtraction below would wrap for an offset past the
        // end.
        if (offset >= bytes_.size())
            return 0;
        count = std::min<std::size_t>(count, bytes_.size() - offset);
        std::memcpy(into, bytes_.data() + offset, count);
        return count;
    }

private:
    std::string bytes_;
};

std::string inWords(std::size_t bytes) {
    if (bytes < 1 << 10)
        return format("%zu bytes", bytes);
    const bool megabytes = bytes >= 1 << 20;
    // Three significant digits: 1536 bytes become "1.5 KB".
    return format("%.3g %s", static_cast<double>(bytes) / (megabytes ? 1 << 20 : 1 << 10), megabytes ? "MB" : "KB");
}

} // namespace

std::unique_ptr<FileStream> streamOf(std::string bytes) {
    return std::make_unique<BytesInMemory>(std::move(bytes));
}

OpenedFile Files::open(std::string_view name) {
    std::string bytes = bytesOf(name);
    // An empty string stands for a missing file: the stream is null and the fault stays empty.
    return {bytes.empty() ? nullptr : streamOf(std::move(bytes))};
}

FileBytes Files::read(std::string_view name, std::size_t mostBytes) {
    OpenedFile file = open(name);
    if (!file.stream)
        return {"", std::move(file.fault)};
    const std::uint64_t size = file.stream->size();
    // Judged before the buffer is allocated, so an oversized file costs no memory.
    if (size > mostBytes)
        return {"", "it is larger than the " + inWords(mostBytes) + " that such a file may be"};
    std::string bytes(size, '\0');
    // Cuts off the zeros that a short read would leave at the end.
    bytes.resize(file.stream->readAt(0, bytes.data(), bytes.size()));
    return {std::move(bytes)};
}

} // namespace quillan
