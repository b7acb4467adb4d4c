#include "platform/desktop/device_sound.h"

namespace quillan {
namespace {

/// Also at the lowest rate that a decoder gives, a block converts to a few buffers of the device.
constexpr std::size_t kFramesInABlock = 1024;

} // namespace

DeviceSound::DeviceSound(std::unique_ptr<SoundDecoder> decoder)
    : decoder_(std::move(decoder)),
      conversion_(SDL_NewAudioStream(decoder_->format().samples, static_cast<Uint8>(decoder_->format().channels),
                                     decoder_->format().rate, kDeviceFormat.samples,
                                     static_cast<Uint8>(kDeviceFormat.channels), kDeviceFormat.rate)),
      block_(kFramesInABlock * decoder_->format().frameBytes()) {
    if (!conversion_)
        fault_ = SDL_GetError();
}

DeviceSound::~DeviceSound() {
    SDL_FreeAudioStream(conversion_);
}

bool DeviceSound::convertBlock() {
    if (!conversion_ || lost_)
        return false;
    const std::size_t bytes = decoder_->read(block_);
    if (bytes == 0)
        return false;
    if (SDL_AudioStreamPut(conversion_, block_.data(), static_cast<int>(bytes)) != 0) {
        fault_ = SDL_GetError();
        return false;
    }
    frames_ += bytes / decoder_->format().frameBytes();
    return true;
}

void DeviceSound::finish() {
    if (conversion_)
        SDL_AudioStreamFlush(conversion_);
}

std::size_t DeviceSound::ready() const {
    return conversion_ ? static_cast<std::size_t>(SDL_AudioStreamAvailable(conversion_)) : 0;
}

std::size_t DeviceSound::take(std::span<Uint8> into) {
    const int taken = conversion_ ? SDL_AudioStreamGet(conversion_, into.data(), static_cast<int>(into.size())) : 0;
    return taken > 0 ? static_cast<std::size_t>(taken) : 0;
}

std::size_t DeviceSound::stream(std::span<Uint8> into, bool loop) {
    decoder_->allowAnotherBuffer();
    // Starting over at most once for each buffer keeps a piece of a few samples from holding up the mixer.
    bool startedOver = false;
    while (conversion_ && ready() < into.size()) {
        if (convertBlock())
            continue;
        if (!loop || startedOver || !rewind()) {
            if (!loop)
                finish();
            break;
        }
        startedOver = true;
    }
    return take(into);
}

bool DeviceSound::restart() {
    if (conversion_)
        SDL_AudioStreamClear(conversion_);
    decoder_->allowAnotherBuffer();
    return rewind();
}

bool DeviceSound::rewind() {
    frames_ = 0;
    lost_ = !decoder_->rewind();
    return !lost_;
}

double DeviceSound::seconds() const {
    return static_cast<double>(frames_) / decoder_->format().rate;
}

const std::string& DeviceSound::fault() const {
    return fault_.empty() ? decoder_->fault() : fault_;
}

} // namespace quillan
