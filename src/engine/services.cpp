// The services that the platform hands in.

#include <atomic>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/url_opener.h"

namespace quillan {
namespace {

Assets* platformAssets = nullptr;
Audio* platformAudio = nullptr;
/// The shell's threads ask for files too.
std::atomic<Files*> platformFiles = nullptr;
std::function<void(std::string_view)> urlOpener;

// One idle instance is built for each service type, on the first call, and answers while no
// service is set, so setting null goes back to it.
template <class Service>
Service& orIdle(Service* service) {
    static Service idle;
    return service ? *service : idle;
}

} // namespace

Assets& assets() {
    return orIdle(platformAssets);
}

void setAssets(Assets* source) {
    platformAssets = source;
}

Audio& audio() {
    return orIdle(platformAudio);
}

void setAudio(Audio* device) {
    platformAudio = device;
}

Files& files() {
    // The pointer is loaded once, so the null test and the dereference see the same one even if
    // another thread calls setFiles() meanwhile.
    return orIdle(platformFiles.load());
}

void setFiles(Files* source) {
    platformFiles = source;
}

void openUrl(std::string_view address) {
    // Calling an empty std::function would throw.
    if (urlOpener && !address.empty())
        urlOpener(address);
}

void setUrlOpener(std::function<void(std::string_view)> opener) {
    urlOpener = std::move(opener);
}

} // namespace quillan
